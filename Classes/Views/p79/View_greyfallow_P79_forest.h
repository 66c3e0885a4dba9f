#pragma once

#include "Views/ElementView.h"

/// The forest sways until the storm bends it, and then stands still.
class View_greyfallow_P79_forest : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p79_forest");
        spine->loop(0, "repose");
    }

    void animate() { spine->play(0, "tap"); }
};

using View_greyfallow_P79_forestReader = QORReader<View_greyfallow_P79_forest>;
