#pragma once

#include "Views/TapView.h"

/// The beetle of page 38, and of the last page, where its node's name gives it that page's skeleton.
class View_grayfallow_P38_beetle : public TapView {
public:
    View_grayfallow_P38_beetle()
        : TapView({.skeleton = "spine_grevel_p38_beetle",
                   .sound = "fx_greyfallow_p38_beetle",
                   .mixes = {{.from = "repose", .to = "tap", .duration = 0.3s, .bothWays = true}}}) {}

private:
    std::string skeletonName() const override {
        return name() == "finVolumenSpine" ? "spine_grevel_p89_beetle" : TapView::skeletonName();
    }
};

using View_grayfallow_P38_beetleReader = QORReader<View_grayfallow_P38_beetle>;
