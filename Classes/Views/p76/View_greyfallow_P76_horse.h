#pragma once

#include "Views/ElementView.h"

/// The horse gallops once a visit, when its page says so. Its page keeps emitters on three of its bones.
class View_greyfallow_P76_horse : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p76_horse");
        spine->play(0, "start");
        hairBone = spine->bone("hair");
        noseBone = spine->bone("nose");
        eyeBone = spine->bone("eye");
    }

    void animate() {
        if (takeReady())
            spine->play(0, "tap");
    }

    engine::Bone noseBone;
    engine::Bone eyeBone;
    engine::Bone hairBone;
};

using View_greyfallow_P76_horseReader = QORReader<View_greyfallow_P76_horse>;
