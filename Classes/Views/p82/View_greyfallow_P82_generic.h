#pragma once

#include "Views/TapView.h"

/// The first touch anywhere sets every one of the page's figures moving, once a visit.
class View_greyfallow_P82_generic : public TapView {
public:
    View_greyfallow_P82_generic()
        : TapView({.skeleton = "spine_grevel_p82_{}",
                   .idle = {{.track = 0, .animation = "start"}},
                   .mixes = {{.from = "start", .to = "tap", .duration = 0.3s},
                             {.from = "tap", .to = "repose", .duration = 1s}},
                   .hitTest = HitTest::Anywhere,
                   .rearms = false}) {}
};

using View_greyfallow_P82_genericReader = QORReader<View_greyfallow_P82_generic>;
