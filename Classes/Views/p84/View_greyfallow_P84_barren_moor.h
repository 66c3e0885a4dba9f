#pragma once

#include "Views/ElementView.h"

/// The moor, in a tablet and a phone cut, at a fifth of its speed. The page pulls it back once.
class View_greyfallow_P84_barren_moor : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p84_barren_moor");
        spine->play(0, isTablet() ? "start" : "start_iphone");
        spine->setTimeScale(0.2f);
    }

    void zoomOut() {
        if (hasSkeleton())
            spine->play(0, isTablet() ? "tap" : "tap_iphone");
    }
};

using View_greyfallow_P84_barren_moorReader = QORReader<View_greyfallow_P84_barren_moor>;
