#pragma once

#include "Views/TapView.h"

class View_greyfallow_P30_bigtree : public TapView {
public:
    View_greyfallow_P30_bigtree()
        : TapView({.skeleton = "spine_grevel_p30_bigtree",
                   .sound = "fx_greyfallow_p30_bigtree",
                   .loops = {{1, "bugs"}, {0, "repose"}},
                   .mixes = {{"repose", "tap", 0.3s}, {"tap", "repose", 0.3s}},
                   .hitBox = HitBox::TouchChild,
                   .tapLoops = true}) {}
};

using View_greyfallow_P30_bigtreeReader = QORReader<View_greyfallow_P30_bigtree>;
