#pragma once

#include "Views/TapView.h"

/// Reacts once a visit, keeping the last pose of its tap while track 1 goes on.
class View_greyfallow_P2_background : public TapView {
public:
    View_greyfallow_P2_background()
        : TapView({.skeleton = "spine_grevel_p2_background",
                   .loops = {{1, "repose"}, {0, "start"}},
                   .rest = {},
                   .rearm = Rearm::Never}) {}
};

using View_greyfallow_P2_backgroundReader = QORReader<View_greyfallow_P2_background>;
