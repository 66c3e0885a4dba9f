#pragma once

#include "Views/ElementView.h"

/// The glowing well, whose nerves show once the ground gives way.
class View_greyfallow_P74_well : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p74_well");
        spine->loop(2, "repose_glow");
        spine->loop(1, "repose_glow_well");
        spine->play(0, "start");
    }

    void tap() {
        spine->play(0, "nerves");
        spine->queueLoop(0, "repose_nerves");
    }
};

using View_greyfallow_P74_wellReader = QORReader<View_greyfallow_P74_well>;
