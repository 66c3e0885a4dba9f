#pragma once

#include "Views/TiltSceneView.h"

/// A tentacle plant whose two arms answer taps on "hit_right" and "hit_left": an arm's first tap plays "tap1_", every
/// later one "tap2_", each once the one before has ended. Both arms make one sound.
class TentacleView : public TiltSceneView {
protected:
    explicit TentacleView(Scene row) : TiltSceneView(std::move(row)) {}

    void onEnter() override;
    bool onTouchBegan(engine::Touch& touch) override;

private:
    struct Arm {
        std::string_view side;
        int track;
        bool firstReady = true;
        bool laterReady = false;
    };

    void tap(Arm& arm);

    Arm right{"right", 1};
    Arm left{"left", 2};
    FMOD::OwnedSound tapSound;
};
