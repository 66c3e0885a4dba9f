#pragma once

#include "Views/TapView.h"

/// Reacts once a visit and keeps the last pose of its tap.
class View_greyfallow_P81_chars : public TapView {
public:
    View_greyfallow_P81_chars() : TapView({.skeleton = "spine_grevel_p81_chars", .rest = {}, .rearms = false}) {}
};

using View_greyfallow_P81_charsReader = QORReader<View_greyfallow_P81_chars>;
