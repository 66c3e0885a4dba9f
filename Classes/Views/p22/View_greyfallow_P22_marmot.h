#pragma once

#include "Views/ScrubView.h"

/// The marmot stretches up while a finger is held, and the music hears of it.
class View_greyfallow_P22_marmot : public ScrubView {
public:
    View_greyfallow_P22_marmot()
        : ScrubView({.skeleton = "spine_grevel_p22_marmot", .track = 1, .parameter = "tap22"}) {}

    void onEnter() override {
        ScrubView::onEnter();
        spine->loop(0, "repose");
        spine->play(1, "start");
        cue("tap22", 0);
    }
};

using View_greyfallow_P22_marmotReader = QORReader<View_greyfallow_P22_marmot>;
