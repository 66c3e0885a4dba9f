#pragma once

#include "Views/ElementView.h"

/// The last figure of the credits roll, still until its cue.
class View_greyfallow_P88_play : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p88_play");
    }

    void animate() {
        spine->play(0, "start");
        run(engine::fadeIn(0.1s));
    }
};

using View_greyfallow_P88_playReader = QORReader<View_greyfallow_P88_play>;
