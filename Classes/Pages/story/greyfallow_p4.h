/*
 * Sets up a five-layer parallax that starts locked and is released by touch. onEnter finds and
 * tunes the layers, then clears canMove; onTouchBegan plays the well sound and starts the timer
 * that sets canMove again.
 */
#pragma once

#include "Pages/BookPage.h"
#include "Views/p4/View_greyfallow_P4_backg.h"
#include "Views/p4/View_greyfallow_P4_trees.h"
#include "Views/p4/View_greyfallow_P4_wellmask.h"
#include "Widgets/QORParallax2.h"
#include "scene/Screen.h"

/// The well in layers, held still until a moment after the first touch, while the layers blur and zoom.
class greyfallow_p4 : public BookPage {
public:
    greyfallow_p4() {
        registerReaders<View_greyfallow_P4_backgReader, View_greyfallow_P4_wellmaskReader,
                        View_greyfallow_P4_treesReader, QORParallax2Reader>();
    }

    void onEnter() override {
        BookPage::onEnter();
        wellSound = loadSound("fx_greyfallow_p4_well");
        layers = require<QORParallax2>("parallaxContainer");
        // On phones the container is pinned by its middle to the middle of the visible area;
        // tablets keep the scene's placement.
        if (!isTablet()) {
            layers->setAnchor({0.5f, 0.5f});
            layers->setPosition(engine::visibleSize().center());
        }
        layers->initWithRatios({{1.6f, 1.6f}, {1.6f, 1.6f}, {1.6f, 1.6f}, {1.6f, 1.6f}, {1, 1}},
                               {.maxRight = 35,
                                .maxLeft = -35,
                                .maxTop = 20,
                                .maxBottom = -20,
                                .sensitivity = isTablet() ? 0.1f : 0.2f,
                                .deadZone = 0.15f,
                                .useFinger = true});
        layers->canMove = false;
        layers->setInvertXAxisDevice(true);
    }

private:
    bool onTouchBegan(engine::Touch&) override {
        // exchange reads the flag and clears it in one step, so the sound plays on the first touch
        // and not on later ones.
        if (std::exchange(wellSoundArmed, false))
            playSound(wellSound);
        // Each touch starts its own timer, but a later one merely sets canMove to true again.
        run(engine::after(1.5s, [this] { layers->canMove = true; }));
        return true;
    }

    QORParallax2* layers = nullptr;
    bool wellSoundArmed = true;
    FMOD::OwnedSound wellSound;
};

using greyfallow_p4Reader = QORReader<greyfallow_p4>;
