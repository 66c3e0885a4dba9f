#pragma once

#include "Views/ElementView.h"

/// One of the five trees of the wood: each is its own skeleton, named like its node.
class View_greyfallow_P73_tree : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton(name());
        spine->play(0, "start");
        spine->loop(2, "repose");
    }

    void animateTap() {
        spine->play(0, "tap");
        spine->queue(0, "end");
    }

    /// The tree lights up once the wood has darkened.
    void animateStart2Darken() {
        spine->play(1, "start_light");
        spine->queueLoop(1, "repose_light");
    }
    /// Draws the tree above the view's other children of a lower order; it plays nothing.
    void startGhosting() { spine->setZ(1); }
};

using View_greyfallow_P73_treeReader = QORReader<View_greyfallow_P73_tree>;
