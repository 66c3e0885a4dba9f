#pragma once

#include "Views/ElementView.h"

/// The boy by the lamp: a fright on the first touch, and a last look as the camera leaves.
class View_greyfallow_P56_corley : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p56_corley");
        spine->loop(0, "repose_corley");
        spine->loop(1, "light_repose");
        spine->setMix("repose_corley", "tap", 0.3s);
        spine->setMix("tap", "repose_scared", 0.3s);
        spine->setMix("repose_scared", "zoom", 0.3s);
        spine->setMix("repose_corley", "zoom", 0.3s);
    }

    void animate() {
        spine->play(0, "tap");
        spine->queueLoop(0, "repose_scared");
    }
    void animateForwardPage() { spine->play(0, "zoom"); }
};

using View_greyfallow_P56_corleyReader = QORReader<View_greyfallow_P56_corley>;
