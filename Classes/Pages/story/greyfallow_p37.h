/*
 * Sets up the insect scene so that it is active at once: the swarm, the layers and the second
 * sound start on entry, and update() plays the sounds as they fall due. A touch cues the music
 * from the first moment on.
 */
#pragma once

#include "Pages/InsectsPage.h"

class greyfallow_p37 : public InsectsPage {
public:
    greyfallow_p37() : InsectsPage({.first = 8, .second = 16}) {}

    void onEnter() override {
        InsectsPage::onEnter();
        /* Found before the steps below, since the text's new place is looked up inside it. */
        layers = find<QORParallax2>("parallaxContainer");
        setSwipe({.tablet = 0.55f});
        /* Played by hand here, so it is heard on arrival instead of after its first period of 16. */
        playSound(secondSound);
        startSwarm();
        moveTextInto(layers ? layers->find("textPH") : nullptr);
        layOutLayers({.ratios = {{0, 0}, {0, 0}, {-1, 0}, {1, 0.5f}, {1.4f, 0.7f}, {0, 0}, {1.7f, 0.85f}, {0, 0}},
                      .tuning = {.maxRight = 100,
                                 .maxLeft = -100,
                                 .maxTop = 80,
                                 .maxBottom = -100,
                                 .sensitivity = 0.1f,
                                 .deadZone = 0.15f,
                                 .useFinger = true},
                      .multiplier = engine::Vec2{30, 30}});
    }

    void update(float dt) override {
        InsectsPage::update(dt);
        playDueSounds(dt);
    }

    bool onTouchBegan(engine::Touch&) override {
        cue("Pgs", 37.1f);
        return true;
    }
};

using greyfallow_p37Reader = QORReader<greyfallow_p37>;
