/*
 * Splits the insect scene into a sleeping and a waking half, with turned as the switch between
 * them. Until it is set, update() holds back the sounds and onTouchBegan() the music cue, though
 * the swarm and the layers already move. The first forward turn sets it and stays on the page; the
 * next one is passed to the base class and leaves.
 */
#pragma once

#include "Pages/InsectsPage.h"
#include "base/Random.h"

/// The phone's page keeps Wenna asleep: its first forward turn fades the text and the background and wakes her, and
/// only then do the insects sound and a touch cues the music.
class greyfallow_p37_iphone : public InsectsPage {
public:
    greyfallow_p37_iphone() : InsectsPage({.first = 3, .second = 8}) {}

    void onEnter() override {
        InsectsPage::onEnter();
        background = find("fondo");
        if (auto* wenna = find<View_greyfallow_P37_wenna>("parallaxContainer/wenna"))
            wenna->stopAnimationIphone();
        layers = find<QORParallax2>("parallaxContainer");
        setSwipe({.phone = 0.9f});
        startSwarm();
        // The class also allows for tablets, which get limits of 100 where phones get 80; the top
        // limit is 80 on both.
        const bool tablet = isTablet();
        layOutLayers({.ratios = {{0, 0}, {0, 0}, {1, 0.5f}, {1.4f, 0.7f}, {0, 0}, {1.7f, 0.85f}, {0, 0}},
                      .tuning = {.maxRight = tablet ? 100.f : 80.f,
                                 .maxLeft = tablet ? -100.f : -80.f,
                                 .maxTop = 80,
                                 .maxBottom = tablet ? -100.f : -80.f,
                                 .sensitivity = 0.1f,
                                 .deadZone = 0.15f,
                                 .useFinger = true},
                      .multiplier = engine::Vec2{20, 20}});
    }

    void update(float dt) override {
        InsectsPage::update(dt);
        // The sound timers do not advance before the turn, so the first periods of 3 and 8 count
        // from the waking and not from the entry.
        if (turned)
            playDueSounds(dt);
    }

    bool onTouchBegan(engine::Touch&) override {
        if (turned)
            cue("Pgs", 37.1f);
        return true;
    }

    void turnForwardPage() override {
        if (turned)
            return InsectsPage::turnForwardPage();
        if (textImage)
            textImage->run(engine::fadeOut(1s));
        if (background)
            background->run(engine::fadeOut(2s));
        turned = true;
        // Here Wenna is looked up through layerNode, not by the path that onEnter() used before
        // layOutLayers() ran.
        if (layers)
            if (auto* wenna = layers->layerNode->find<View_greyfallow_P37_wenna>("wenna"))
                wenna->resetAnimationIphone();
    }

private:
    // Replaces the short opening period of 3 with a random one from 8 to 13, drawn anew after each
    // play; a fraction of 0.5 gives 10.5.
    void playedFirst() override { periods.first = 8 + 5 * engine::randomFraction(); }
    // Likewise the opening 8 gives way to a period from 14 to 17, and a fraction of 0.5 gives
    // 15.5.
    void playedSecond() override { periods.second = 14 + 3 * engine::randomFraction(); }

    Node* background = nullptr;
    bool turned = false;
};

using greyfallow_p37_iphoneReader = QORReader<greyfallow_p37_iphone>;
