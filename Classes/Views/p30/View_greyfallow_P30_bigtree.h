/*
 * Configures the big tree for TapView, which does the tapping.
 */
#pragma once

#include "Views/TapView.h"

/// Taps only in its "touch" child; track 1 loops "bugs" throughout.
class View_greyfallow_P30_bigtree : public TapView {
public:
    // The bugs have a track apart from "repose", and the mix blends "repose" and "tap" over 0.3
    // seconds in both directions.
    View_greyfallow_P30_bigtree()
        : TapView({.skeleton = "spine_grevel_p30_bigtree",
                   .sound = "fx_greyfallow_p30_bigtree",
                   .idle = {{.track = 1, .animation = "bugs"}, {.track = 0, .animation = "repose"}},
                   .mixes = {{.from = "repose", .to = "tap", .duration = 0.3s, .bothWays = true}},
                   .hitTest = HitTest::TouchChild,
                   .tapLoops = true}) {}
};

using View_greyfallow_P30_bigtreeReader = QORReader<View_greyfallow_P30_bigtree>;
