#pragma once

#include "Views/ElementView.h"

/// The girl on the bed, who jumps at the first touch.
class View_greyfallow_P56_wenna : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p56_wenna");
        spine->loop(0, "start");
    }

    void animate() {
        spine->play(0, "tap");
        spine->queueLoop(0, "end");
    }
};

using View_greyfallow_P56_wennaReader = QORReader<View_greyfallow_P56_wenna>;
