#pragma once

#include "Views/ElementView.h"

/// The door of the cottage, whose painted words follow the reader's language. As "55" it stands closed and its page
/// opens and shuts it; as "58" it hangs open, bloodied, until its page slams it.
class View_greyfallow_P55_door : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton(isTablet() ? "spine_grevel_p55_door" : "spine_grevel_p55_door_iphone");
        if (name() == "55") {
            spine->loop(0, "start");
            spine->setMix("start", "tap", 0.6s);
            spine->setMix("tap", "start", 1.9s);
            spine->setMix("open", "close", 0.3s);
            spine->setSkin("normal_" + language());
        } else if (name() == "58") {
            spine->play(0, "open");
            spine->setSkin("blood_" + language());
        }
    }

    void openDoor() {
        spine->play(0, "tap");
        spine->queueLoop(0, "open");
    }
    void closeDoor() { spine->play(0, "close"); }
    void closeBloodDoor() { spine->play(0, "closeblood"); }
};

using View_greyfallow_P55_doorReader = QORReader<View_greyfallow_P55_door>;
