#pragma once

#include "Views/TapView.h"

/// A figure that answers taps with "tap" and "tap2" in turn. The one named "wenna" only rests.
class View_greyfallow_P35_character : public TapView {
public:
    View_greyfallow_P35_character()
        : TapView({.skeleton = "spine_grevel_p35_{}",
                   .mixes = {{.from = "repose", .to = "tap", .duration = 0.7s, .bothWays = true},
                             {.from = "repose", .to = "tap2", .duration = 0.7s, .bothWays = true}}}) {}

private:
    bool isHit(const engine::Touch& touch) const override { return name() != "wenna" && TapView::isHit(touch); }
    std::string_view nextTap() override { return std::exchange(secondTap, !secondTap) ? "tap2" : "tap"; }

    bool secondTap = false;
};

using View_greyfallow_P35_characterReader = QORReader<View_greyfallow_P35_character>;
