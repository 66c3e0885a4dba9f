/*
 * Describes a swinging layer of five plants to TiltSceneView, with a loop on its own track for
 * each.
 */
#pragma once

#include "Views/TiltSceneView.h"
#include "Views/p32/FarmInMayBounds.h"

class View_greyfallow_P32_farm_may_front : public TiltSceneView {
public:
    /* The last argument pairs a part with the track its loop runs on, such as "alienplant_small"
       with 4, so renumbering a loop means changing its pair too. */
    View_greyfallow_P32_farm_may_front()
        : TiltSceneView({.skeleton = "spine_grevel_p32_farm_may_front",
                         .loops = {{0, "repose_plant2"},
                                   {1, "repose_plant1"},
                                   {2, "repose_plant4"},
                                   {3, "repose_alienplant_front"},
                                   {4, "repose_alienplant_small"}},
                         .parallax = greyfallow_p32Bounds::swing},
                        {{"alienplant_small", 4}, {"alienplant_front", 3}}) {}
};

using View_greyfallow_P32_farm_may_frontReader = QORReader<View_greyfallow_P32_farm_may_front>;
