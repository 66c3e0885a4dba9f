#pragma once

#include "Views/ElementView.h"

/// One of the two bugs of the chase: its page tells it when to play its two acts.
class View_grayfallow_P38_bug_chasing : public ElementView {
public:
    bool init() override;
    void onEnter() override;

    void animateFirstTime();
    void animateSecondTime();
    void animateSketchbook() {}

private:
    // A touch on it is taken and shows nothing.
    bool onTouchBegan(engine::Touch& touch) override;

    FMOD::OwnedSound firstSound;
    FMOD::OwnedSound secondSound;
};

using View_grayfallow_P38_bug_chasingReader = QORReader<View_grayfallow_P38_bug_chasing>;
