#pragma once

#include "Views/TapView.h"

/// Its page moves it along a bone of the farm; it does not notice.
class View_greyfallow_P29_jellyfish : public TapView {
public:
    View_greyfallow_P29_jellyfish()
        : TapView({.skeleton = "spine_grevel_p29_jellyfish",
                   .sound = "fx_greyfallow_p29_plant_1",
                   .mixes = {{.from = "repose", .to = "tap", .duration = 0.3s, .bothWays = true}}}) {}
};

using View_greyfallow_P29_jellyfishReader = QORReader<View_greyfallow_P29_jellyfish>;
