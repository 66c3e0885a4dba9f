#pragma once

#include "Pages/BookPage.h"
#include "Pages/FlickeringLight.h"

/// The text lies in the dark, and the reader's finger carries a red torch over it. Four places of the picture each
/// answer once with a sound when the finger first passes over them, and now and then the flame flares up.
class greyfallow_p61 : public BookPage {
public:
    bool init() override {
        if (!BookPage::init())
            return false;
        lightFollower = engine::create<engine::Node>();
        addChild(lightFollower);
        return true;
    }

    void onEnter() override {
        BookPage::onEnter();
        engine::Node* container = find("container");
        // The follower is given up on leaving; a page that comes back on stage has none to place.
        const engine::Node* start = container ? container->find("initialPos") : nullptr;
        if (start && lightFollower)
            lightFollower->setPosition(start->position());
        // The language of this moment: a change while the page is shown keeps these.
        const std::string lang = language();
        for (std::size_t i = 0; i < triggers.size(); ++i) {
            triggers[i].node = container ? container->find(fmt::format("trigger{}_{}", i + 1, lang)) : nullptr;
            triggers[i].sound = loadSound(triggerSounds[i]);
        }
        torch.light(textImage.get(), {.halfRadius = 0.45f, .cutoff = isTablet() ? 850.f : 630.f, .color = {255, 0, 0}},
                    burning);
        if (textImage)
            textImage->setOpacity(0);
        flash();
    }

    void onExit() override {
        BookPage::onExit();
        lightFollower = nullptr;
    }

    void update(float dt) override {
        BookPage::update(dt);
        touchLevel = std::clamp(touching ? touchLevel + 2 * dt : touchLevel - dt / 2, 0.f, 1.f);
        lightFactor = 0.3f + (1 - 0.3f) * touchLevel;
        torch.update(dt, lightFactor);
        if (lightFollower)
            torch.place(lightFollower->position(), 400);
    }

    void turnForwardPage() override { fadeTurn(1.5s); }

private:
    struct triggerFx {
        bool played = false;
        engine::Node* node = nullptr;
        FMOD::OwnedSound sound;
    };

    static constexpr FlickeringLight::Flame burning{0.4s, 0.8s, 2.5f, 6};
    static constexpr FlickeringLight::Flame flaring{0.1s, 0.2s, 0.1f, 9};
    static constexpr std::array<std::string_view, 4> triggerSounds{
        "fx_greyfallow_p61_horse", "fx_greyfallow_p61_gallop", "fx_greyfallow_p61_splash", "fx_greyfallow_p61_drag"};

    bool onTouchBegan(engine::Touch& touch) override {
        follow(touch);
        touching = true;
        return true;
    }
    void onTouchMoved(engine::Touch& touch) override { follow(touch); }
    void onTouchEnded(engine::Touch&) override { touching = false; }

    // The torch is held above the finger, so that the finger does not hide it; the triggers answer the finger.
    void follow(const engine::Touch& touch) {
        if (lightFollower)
            lightFollower->setPosition(touch.location() + engine::Vec2{0, 250});
        checkTriggers(touch);
    }

    void checkTriggers(const engine::Touch& touch) {
        for (triggerFx& trigger : triggers)
            if (!trigger.played && trigger.node && trigger.node->boundingBox().contains(touch.location())) {
                trigger.played = true;
                playSound(trigger.sound);
            }
    }

    // A flare every 6 s to 15 s, for 1 s to 2 s, touched or not.
    void flash() {
        if (!textImage)
            return;
        const engine::Seconds calm = 6s + 9s * engine::randomFraction();
        const engine::Seconds flare = 1s + 1s * engine::randomFraction();
        textImage->run(engine::sequence(engine::delay(calm), engine::call([this] { torch.kindle(flaring); }),
                                        engine::delay(flare), engine::call([this] {
                                            torch.kindle(burning);
                                            flash();
                                        })));
    }

    FlickeringLight torch;
    std::array<triggerFx, 4> triggers;
    engine::Node* lightFollower = nullptr;
    bool touching = false;
    float lightFactor = 0.3f;
    float touchLevel = 0;
};

using greyfallow_p61Reader = QORReader<greyfallow_p61>;
