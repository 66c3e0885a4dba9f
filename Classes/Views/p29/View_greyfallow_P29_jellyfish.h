#pragma once

#include "Views/TapView.h"

class View_greyfallow_P29_jellyfish : public TapView {
public:
    View_greyfallow_P29_jellyfish()
        : TapView({.skeleton = "spine_grevel_p29_jellyfish",
                   .sound = "fx_greyfallow_p29_plant_1",
                   .mixes = {{"repose", "tap", 0.3s}, {"tap", "repose", 0.3s}}}) {}
};

using View_greyfallow_P29_jellyfishReader = QORReader<View_greyfallow_P29_jellyfish>;
