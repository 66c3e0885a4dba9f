#pragma once

#include "Views/TapView.h"

/// Reacts once a visit, keeping the last pose of its tap while track 1 goes on.
class View_greyfallow_P2_forest : public TapView {
public:
    View_greyfallow_P2_forest()
        : TapView({.skeleton = "spine_grevel_p2_forest",
                   .idle = {{.track = 1, .animation = "repose"}, {.track = 0, .animation = "start"}},
                   .rest = {},
                   .rearms = false}) {}
};

using View_greyfallow_P2_forestReader = QORReader<View_greyfallow_P2_forest>;
