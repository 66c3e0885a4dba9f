/*
 * Plays "start" on entering; animateForward() replaces it with "start2", which runs on into an
 * endless "repose" on the same track.
 */
#pragma once

#include "Views/ElementView.h"

class View_greyfallow_P73_clouds : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p73_clouds");
        spine->play(0, "start");
    }

    void animateForward() {
        spine->play(0, "start2");
        spine->queueLoop(0, "repose");
    }
};

using View_greyfallow_P73_cloudsReader = QORReader<View_greyfallow_P73_clouds>;
