#pragma once

#include "Views/ElementView.h"

/// The shoal that swims off when the title comes; its page moves it away.
class View_greyfallow_P1_bank_fish : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p83_atrezzo_bank_fish");
        spine->play(0, "start");
    }

    void animate() {
        spine->play(0, "tap");
        spine->queue(0, "start");
    }
};

using View_greyfallow_P1_bank_fishReader = QORReader<View_greyfallow_P1_bank_fish>;
