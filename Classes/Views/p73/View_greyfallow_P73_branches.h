/*
 * Plays an entrance on track 0 beside an endless "repose" on track 1, so a tap replaces the first
 * and leaves the loop running.
 */
#pragma once

#include "Views/ElementView.h"

class View_greyfallow_P73_branches : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p73_branches");
        spine->play(0, "start");
        spine->loop(1, "repose");
    }

    void animateTap() {
        spine->play(0, "tap");
        spine->queue(0, "end");
    }
};

using View_greyfallow_P73_branchesReader = QORReader<View_greyfallow_P73_branches>;
