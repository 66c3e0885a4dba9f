/*
 * Plays one tap reaction on track 0 and goes back to resting, using the base's ready flag to allow
 * it once.
 */
#pragma once

#include "Views/TiltSceneView.h"
#include "Views/p32/FarmInMayBounds.h"

/// A worm that answers its first touch only.
class View_greyfallow_P32_worm : public TiltSceneView {
public:
    View_greyfallow_P32_worm()
        : TiltSceneView({.skeleton = "spine_grevel_p32_worm",
                         .loops = {{0, "repose"}},
                         .parallax = greyfallow_p32Bounds::swing}) {}

private:
    void setUpScene() override { spine->setMixBothWays("repose", "tap", 0.3s); }

    bool onTouchBegan(engine::Touch& touch) override {
        // The hit is tested first, so a touch that misses does not use up the one answer; nothing
        // here makes the view ready again.
        if (hitsSkeleton(touch) && takeReady()) {
            spine->play(0, "tap");
            spine->queueLoop(0, "repose");
        }
        return true;
    }
};

using View_greyfallow_P32_wormReader = QORReader<View_greyfallow_P32_worm>;
