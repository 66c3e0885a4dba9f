#pragma once

#include "Views/TiltSceneView.h"
#include "Views/p32/FarmInMayBounds.h"

/// Caterpillars that only loop; the node's name picks the skeleton.
class View_greyfallow_P32_cater : public TiltSceneView {
public:
    View_greyfallow_P32_cater()
        : TiltSceneView(
              {.skeleton = "spine_grevel_p32_{}", .loops = {{0, "repose"}}, .parallax = greyfallow_p32Bounds::swing}) {}
};

using View_greyfallow_P32_caterReader = QORReader<View_greyfallow_P32_cater>;
