#pragma once

#include "Views/TapView.h"

class View_greyfallow_P30_vermin : public TapView {
public:
    View_greyfallow_P30_vermin()
        : TapView({.skeleton = "spine_grevel_p30_vermin",
                   .sound = "fx_greyfallow_p30_vermin",
                   .loops = {{1, "snot"}, {0, "repose"}},
                   .mixes = {{"repose", "tap", 0.3s}, {"tap", "repose", 0.3s}},
                   .hitBox = HitBox::TouchChild,
                   .tapLoops = true}) {}
};

using View_greyfallow_P30_verminReader = QORReader<View_greyfallow_P30_vermin>;
