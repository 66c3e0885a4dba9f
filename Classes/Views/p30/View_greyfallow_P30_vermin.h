/*
 * Hands one settings struct to TapView and adds no behaviour of its own.
 */
#pragma once

#include "Views/TapView.h"

/// Taps only in its "touch" child; track 1 loops "snot" throughout.
class View_greyfallow_P30_vermin : public TapView {
public:
    // The mix runs both ways, so going from "repose" into "tap" and coming back both blend over
    // 0.3 s.
    View_greyfallow_P30_vermin()
        : TapView({.skeleton = "spine_grevel_p30_vermin",
                   .sound = "fx_greyfallow_p30_vermin",
                   .idle = {{.track = 1, .animation = "snot"}, {.track = 0, .animation = "repose"}},
                   .mixes = {{.from = "repose", .to = "tap", .duration = 0.3s, .bothWays = true}},
                   .hitTest = HitTest::TouchChild,
                   .tapLoops = true}) {}
};

using View_greyfallow_P30_verminReader = QORReader<View_greyfallow_P30_vermin>;
