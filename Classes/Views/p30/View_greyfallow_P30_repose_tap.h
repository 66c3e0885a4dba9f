#pragma once

#include "Views/TapView.h"

/// One class for several elements of the page: the node's name picks skeleton and sound.
class View_greyfallow_P30_repose_tap : public TapView {
public:
    View_greyfallow_P30_repose_tap()
        : TapView({.skeleton = "spine_grevel_p30_{}",
                   .sound = "fx_greyfallow_p30_{}",
                   .mixes = {{.from = "repose", .to = "tap", .duration = 0.6s, .bothWays = true}},
                   .hitTest = HitTest::TouchChildOrSkeleton,
                   .tapLoops = true}) {}
};

using View_greyfallow_P30_repose_tapReader = QORReader<View_greyfallow_P30_repose_tap>;
