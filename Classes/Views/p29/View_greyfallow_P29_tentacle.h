/*
 * Sets up a tentacle plant with a single loop, and borrows the farm's swing function so that both
 * layers share the same limits.
 */
#pragma once

#include "Views/TentacleView.h"
#include "Views/p29/View_greyfallow_P29_farm.h"

class View_greyfallow_P29_tentacle : public TentacleView {
public:
    View_greyfallow_P29_tentacle()
        : TentacleView({.skeleton = "spine_grevel_p29_tentacleplant",
                        .loops = {{0, "repose"}},
                        .parallax = View_greyfallow_P29_farm::swing,
                        .opening = Opening{1, 2s}}) {}
};

using View_greyfallow_P29_tentacleReader = QORReader<View_greyfallow_P29_tentacle>;
