#pragma once

#include "Views/ElementView.h"

/// Stones that glow on the ground until the collapse throws them up.
class View_greyfallow_P74_stones : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p74_stones");
        spine->loop(1, "repose_glow");
        spine->play(0, "start");
        spine->setMix("fly", "repose", 3s);
    }

    void tap() {
        spine->play(0, "fly");
        spine->queueLoop(0, "repose");
    }
};

using View_greyfallow_P74_stonesReader = QORReader<View_greyfallow_P74_stones>;
