#pragma once

#include "Views/ElementView.h"

/// The one pig that loses patience with a long hold.
class View_greyfallow_P45_porky : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p45_porky");
        spine->play(0, "start");
    }

    void animate() {
        if (!takeReady())
            return;
        rearmAtEnd(spine->play(0, "tap"));
        spine->queue(0, "start");
    }
};

using View_greyfallow_P45_porkyReader = QORReader<View_greyfallow_P45_porky>;
