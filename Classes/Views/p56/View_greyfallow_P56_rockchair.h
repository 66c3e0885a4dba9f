#pragma once

#include "Views/ElementView.h"

/// The empty rocking chair, which rocks once at the first touch and is still again.
class View_greyfallow_P56_rockchair : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p56_rockchair");
        spine->loop(0, "repose");
        spine->setMix("repose", "tap", 0.3s);
    }

    void animate() { spine->play(0, "tap"); }
};

using View_greyfallow_P56_rockchairReader = QORReader<View_greyfallow_P56_rockchair>;
