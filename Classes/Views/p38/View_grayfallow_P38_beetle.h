#pragma once

#include "Views/TapView.h"

class View_grayfallow_P38_beetle : public TapView {
public:
    View_grayfallow_P38_beetle()
        : TapView({.skeleton = "spine_grevel_p38_beetle",
                   .sound = "fx_greyfallow_p38_beetle",
                   .mixes = {{"repose", "tap", 0.3s}, {"tap", "repose", 0.3s}}}) {}

private:
    // The closing page shows a beetle of its own.
    std::string skeletonName() const override {
        return name() == "finVolumenSpine" ? "spine_grevel_p89_beetle" : TapView::skeletonName();
    }
};

using View_grayfallow_P38_beetleReader = QORReader<View_grayfallow_P38_beetle>;
