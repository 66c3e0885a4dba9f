#pragma once

#include "Views/ElementView.h"

/// The meteor's glows: each strike its own flare, and the last puts the glow out.
class View_greyfallow_P16_glows : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p16_glows");
        spine->loop(0, "start");
        spine->loop(1, "glow");
    }

    void animate() {
        spine->play(0, fmt::format("strike_0{}", step));
        if (step == 6)
            spine->play(1, "glow_end");
        ++step;
    }

private:
    int step = 1;
};

using View_greyfallow_P16_glowsReader = QORReader<View_greyfallow_P16_glows>;
