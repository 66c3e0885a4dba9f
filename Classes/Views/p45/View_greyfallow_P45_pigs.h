#pragma once

#include "Views/ElementView.h"

/// The pigs, or their shadow: they stick out their tongues when told, and not again until that act is over.
class View_greyfallow_P45_pigs : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p45_pigs");
        spine->loop(0, name() == "shadow_pig" ? "repose_black" : "repose");
        spine->play(1, "start");
        spine->setMix("tap", "start", 2s);
        spine->setTimeScale(2);
    }

    void animate() {
        if (!takeReady())
            return;
        spine->play(1, "tap");
        rearmAtEnd(spine->queue(1, "start"));
    }
};

using View_greyfallow_P45_pigsReader = QORReader<View_greyfallow_P45_pigs>;
