#pragma once

#include "Views/ElementView.h"

/// The house door. Its page hands it every touch: two knocks, each heard to its end, and then it opens.
class View_greyfallow_P6_corley : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p6_corley_house");
        spine->loop(1, "repose");
        spine->loop(0, "start");
    }

    /// A knock, or the opening, which calls `opened` first. Ignored while a knock plays and once the door is open.
    void animate(const std::function<void()>& opened);

private:
    FMOD::OwnedSound knockSound = loadSound("fx_greyfallow_p6_knock");
    FMOD::OwnedSound openDoorSound = loadSound("fx_greyfallow_p6_opendoor");
    int knockCount = 0;
};

using View_greyfallow_P6_corleyReader = QORReader<View_greyfallow_P6_corley>;
