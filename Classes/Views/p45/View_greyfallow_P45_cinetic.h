#pragma once

#include "Views/ElementView.h"

/// A moving prop of the pigs page: its start movement at rest, a loop while zoomed; each call only switches.
class View_greyfallow_P45_cinetic : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p45_cinetic");
        spine->play(0, "start");
        spine->setMixBothWays("start", "repose", 0.3s);
    }

    void animate() {
        if (takeReady())
            spine->loop(0, "repose");
    }

    void endAnimate() {
        if (ready || !hasSkeleton())
            return;
        ready = true;
        spine->play(0, "start");
    }
};

using View_greyfallow_P45_cineticReader = QORReader<View_greyfallow_P45_cinetic>;
