#pragma once

#include "Views/TapView.h"

/// A villager who answers taps with two reactions in turn. The one named "wenna" only watches.
class View_greyfallow_P35_character : public TapView {
public:
    View_greyfallow_P35_character()
        : TapView({.skeleton = "spine_grevel_p35_{}",
                   .mixes = {{"repose", "tap", 0.7s},
                             {"tap", "repose", 0.7s},
                             {"repose", "tap2", 0.7s},
                             {"tap2", "repose", 0.7s}}}) {}

private:
    bool accepts(engine::Touch& touch) const override { return name() != "wenna" && TapView::accepts(touch); }

    std::string_view nextTap() override { return std::exchange(secondTapNext, !secondTapNext) ? "tap2" : "tap"; }

    bool secondTapNext = false;
};

using View_greyfallow_P35_characterReader = QORReader<View_greyfallow_P35_character>;
