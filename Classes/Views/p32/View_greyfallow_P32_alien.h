#pragma once

#include "Views/p32/View_greyfallow_P32_cater_alien.h"

/// An alien that answers two taps: at the second it eats the caterpillar beside it. On phones it starts by itself.
class View_greyfallow_P32_alien : public TiltSceneView {
public:
    View_greyfallow_P32_alien()
        : TiltSceneView({.skeleton = "spine_grevel_p32_alien",
                         .loops = {{0, "repose"}},
                         .parallax = greyfallow_p32Bounds::swing}) {}

private:
    void onEnter() override;
    void setUpScene() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void wake();

    bool firstReady = true;
    bool secondReady = false;
    FMOD::OwnedSound alienSound;
    FMOD::OwnedSound eatingSound;
};

using View_greyfallow_P32_alienReader = QORReader<View_greyfallow_P32_alien>;
