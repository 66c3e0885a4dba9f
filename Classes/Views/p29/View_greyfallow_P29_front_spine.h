/*
 * Sets up the farm's front layer with the same swing as the farm itself, and handles the tap on
 * its small plant directly.
 */
#pragma once

#include "Views/p29/View_greyfallow_P29_farm.h"

/// The front of the April farm; its small alien plant answers one tap a visit.
class View_greyfallow_P29_front_spine : public TiltSceneView {
public:
    View_greyfallow_P29_front_spine()
        : TiltSceneView({.skeleton = "spine_grevel_p29_farm_april_front",
                         .loops = {{0, "repose_plant1"}, {1, "repose_alienplant_small"}},
                         .parallax = View_greyfallow_P29_farm::swing,
                         .opening = Opening{2, 2s}}) {}

    bool init() override {
        if (!TiltSceneView::init())
            return false;
        plantSound = loadSound("fx_greyfallow_p29_plant_4");
        return true;
    }

private:
    // Blends the plant from its loop into the tap over 0.3 seconds.
    void setUpScene() override { spine->setMix("repose_alienplant_small", "tap_alienplant_small", 0.3s); }

    bool onTouchBegan(engine::Touch& touch) override {
        // The part is checked first, so a touch elsewhere leaves the one tap unspent.
        if (partAt(touch) == "alienplant_small" && takeReady()) {
            playSound(plantSound);
            // Track 1 also carries the plant's loop, which the tap replaces for good.
            spine->play(1, "tap_alienplant_small");
        }
        return true;
    }

    FMOD::OwnedSound plantSound;
};

using View_greyfallow_P29_front_spineReader = QORReader<View_greyfallow_P29_front_spine>;
