#pragma once

#include "Views/ElementView.h"

/// Seaweed that sways for good and whips once when the title comes.
class View_greyfallow_P1_seaweed : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton(fmt::format("spine_grevel_p1_{}", name()));
        spine->loop(0, "repose");
        spine->play(1, "start");
    }

    void animate() { spine->play(1, "tap3"); }
};

using View_greyfallow_P1_seaweedReader = QORReader<View_greyfallow_P1_seaweed>;
