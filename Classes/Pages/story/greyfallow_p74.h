/*
 * Runs an endless tremble and, after the first touch, adds random particle bursts and rising
 * streaks. onEnter gathers the nodes and starts vibrate(), which keeps calling itself. The flag
 * untouched links the parts: onTouchBegan clears it once, and from then on vibrate() shakes the
 * front too and update() counts its two clocks.
 */
#pragma once

#include "Core/FShake.h"
#include "Pages/BookPage.h"
#include "Views/p74/View_greyfallow_P74_front.h"
#include "Views/p74/View_greyfallow_P74_long.h"
#include "Views/p74/View_greyfallow_P74_stones.h"
#include "Views/p74/View_greyfallow_P74_struct_beam.h"
#include "Views/p74/View_greyfallow_P74_well.h"

/// The ground by the well trembles; a touch brings it down, and light pours up out of it.
class greyfallow_p74 : public BookPage {
public:
    greyfallow_p74() {
        registerReaders<View_greyfallow_P74_longReader, View_greyfallow_P74_frontReader, View_greyfallow_P74_wellReader,
                        View_greyfallow_P74_struct_beamReader, View_greyfallow_P74_stonesReader>();
    }

    void onEnter() override {
        BookPage::onEnter();
        cue("iphoneP73", 0);
        container = require("container");
        for (const engine::Ref<Node>& child : container->require("particles")->children())
            if (auto* system = dynamic_cast<engine::ParticleSystem*>(child.get())) {
                // Only children that are particle systems are taken, so the list can end up empty;
                // update() checks for that before it picks one.
                bursts.push_back(system);
                system->stop();
            }
        spawner = container->require("long_spawner");
        for (int i = 1; i <= 7; ++i)
            streaks.push_back(container->require<View_greyfallow_P74_long>(fmt::format("long_{:02}", i)));
        beams = container->require<View_greyfallow_P74_struct_beam>("struct_beam");
        well = container->require<View_greyfallow_P74_well>("well");
        front = container->require("front");
        stones = container->require<View_greyfallow_P74_stones>("stones");
        beamLight = container->require<engine::ParticleSystem>("beam_part_1");
        beamLight->stop();
        // Must come before vibrate(), which reads it at once; the member's initial values are
        // replaced here before any step uses them.
        tremble = {.delay = 0.01s, .duration = 0.01s, .strength = 5};
        vibrate();
    }

    // One step of the trembling, which runs for the whole visit; a change of strength shows at the next step.
    void vibrate() {
        using namespace engine;
        // Each step ends by calling vibrate() again, so a call from anywhere else would start a
        // second chain beside this one. tremble is read afresh every time: 0.01 s of waiting and
        // 0.01 s of shaking, at strength 5 before the touch and 10 after it.
        container->run(sequence(delay(tremble.delay), FShake::actionWithDuration(tremble.duration, tremble.strength),
                                call([this] { vibrate(); })));
        if (!untouched)
            front->run(sequence(delay(0.01s), FShake::actionWithDuration(0.01s, 10)));
    }

    bool onTouchBegan(engine::Touch&) override {
        if (!std::exchange(untouched, false))
            return true;
        beams->tap();
        well->tap();
        stones->tap();
        tremble = {.delay = 0.01s, .duration = 0.01s, .strength = 10};
        beamLight->restart();
        return true;
    }

    void update(float dt) override {
        BookPage::update(dt);
        if (untouched)
            return;
        burstClock += dt;
        streakClock += dt;
        if (burstClock >= 0.5f) {
            // Subtracting keeps the remainder: a clock at 0.6 s goes on from 0.1 s, which holds
            // the average at two bursts a second. One burst at most starts per frame, so after a
            // long frame the rest follow in the next ones.
            burstClock -= 0.5f;
            if (!bursts.empty())
                bursts[engine::randomIndex(bursts.size())]->restart();
        }
        if (streakClock >= 3) {
            // The remainder is dropped here, so launches lie at least 3 s apart.
            streakClock = 0;
            launch(*streaks[engine::randomIndex(streaks.size())]);
        }
    }

    // The page keeps the swipe as it was while it leaves.
    void onExitTransitionStarted() override {}

private:
    void launch(View_greyfallow_P74_long& streak) {
        using engine::randomFraction;
        // If each draw gave 0.5, the streak would get speed 3.5 and opacity 200, start level with
        // the spawner and rise for 2 s.
        streak.setSpeed(2 + 3 * randomFraction());
        streak.setOpacity(static_cast<int>(160 + 80 * randomFraction()));
        streak.setPosition(spawner->position() + engine::Vec2{300 * randomFraction() - 150, 0});
        // With fractions from 0 to 1 the rise lasts 1.5 to 2.5 s, less than the gap between
        // launches, so a streak picked twice in a row has finished moving before it is placed
        // again.
        streak.run(engine::moveBy(engine::Seconds{1.5f + randomFraction()}, {0, 2000}));
    }

    struct Tremble {
        engine::Seconds delay, duration;
        float strength;
    };

    bool untouched = true;
    Tremble tremble{.delay = 0.2s, .duration = 0.2s, .strength = 15};
    float burstClock = 0, streakClock = 0;
    std::vector<engine::ParticleSystem*> bursts;
    std::vector<View_greyfallow_P74_long*> streaks;
    Node* container = nullptr;
    Node* spawner = nullptr;
    View_greyfallow_P74_struct_beam* beams = nullptr;
    View_greyfallow_P74_well* well = nullptr;
    Node* front = nullptr;
    View_greyfallow_P74_stones* stones = nullptr;
    engine::ParticleSystem* beamLight = nullptr;
};

using greyfallow_p74Reader = QORReader<greyfallow_p74>;
