/*
 * Describes a swinging layer of two looping plants to TiltSceneView, one of them also listed as a
 * part.
 */
#pragma once

#include "Views/TiltSceneView.h"
#include "Views/p32/FarmInMayBounds.h"

class View_greyfallow_P32_farm_may_mid1 : public TiltSceneView {
public:
    /* "alienplant_red" is paired with track 1, where its loop runs; the two numbers must stay
       equal. */
    View_greyfallow_P32_farm_may_mid1()
        : TiltSceneView({.skeleton = "spine_grevel_p32_farm_may_mid1",
                         .loops = {{0, "repose_plant3"}, {1, "repose_alienplant_red"}},
                         .parallax = greyfallow_p32Bounds::swing,
                         .zoneMixes = 0.3s,
                         .posedAtOnce = true},
                        {{"alienplant_red", 1}}) {}
};

using View_greyfallow_P32_farm_may_mid1Reader = QORReader<View_greyfallow_P32_farm_may_mid1>;
