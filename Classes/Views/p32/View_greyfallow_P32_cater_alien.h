/*
 * Loops one caterpillar that swings with its page and leaves the loop when animate() is called
 * from outside.
 */
#pragma once

#include "Views/TiltSceneView.h"
#include "Views/p32/FarmInMayBounds.h"

/// The caterpillar that the alien eats: the alien tells it when.
class View_greyfallow_P32_cater_alien : public TiltSceneView {
public:
    View_greyfallow_P32_cater_alien()
        : TiltSceneView({.skeleton = "spine_grevel_p32_cater_alien",
                         .loops = {{0, "repose"}},
                         .parallax = greyfallow_p32Bounds::swing}) {}

    // Nothing is queued behind "tap_eat", so track 0 does not return to "repose" afterwards.
    void animate() { spine->play(0, "tap_eat"); }

private:
    void setUpScene() override { spine->setMix("repose", "tap_eat", 0.3s); }
};

using View_greyfallow_P32_cater_alienReader = QORReader<View_greyfallow_P32_cater_alien>;
