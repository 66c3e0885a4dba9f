#pragma once

#include "Views/TapView.h"

/// Reacts once a visit, keeping the last pose of its tap while track 1 goes on.
class View_greyfallow_P2_background : public TapView {
public:
    View_greyfallow_P2_background()
        : TapView({.skeleton = "spine_grevel_p2_background",
                   .idle = {{.track = 1, .animation = "repose"}, {.track = 0, .animation = "start"}},
                   .rest = {},
                   .rearms = false}) {}
};

using View_greyfallow_P2_backgroundReader = QORReader<View_greyfallow_P2_background>;
