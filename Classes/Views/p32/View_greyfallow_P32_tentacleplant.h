/*
 * Gives TentacleView a skeleton, one loop and the swing limits, and adds nothing else.
 */
#pragma once

#include "Views/TentacleView.h"
#include "Views/p32/FarmInMayBounds.h"

class View_greyfallow_P32_tentacleplant : public TentacleView {
public:
    /* swing is passed as a function, not called here, so constructing the view does not fix the
       limits. */
    View_greyfallow_P32_tentacleplant()
        : TentacleView({.skeleton = "spine_grevel_p32_tentacleplant",
                        .loops = {{0, "repose"}},
                        .parallax = greyfallow_p32Bounds::swing}) {}
};

using View_greyfallow_P32_tentacleplantReader = QORReader<View_greyfallow_P32_tentacleplant>;
