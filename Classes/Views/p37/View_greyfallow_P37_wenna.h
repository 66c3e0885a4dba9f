#pragma once

#include "Views/ElementView.h"

/// Wenna among the insects: her first tap plays once, every later one plays the second reaction, each once the one
/// before has ended. The phone page keeps her still until it wakes her.
class View_greyfallow_P37_wenna : public ElementView {
public:
    bool init() override;
    void onEnter() override;

    void stopAnimationIphone() { tap1Ready = tap2Ready = false; }
    void resetAnimationIphone();

private:
    bool onTouchBegan(engine::Touch& touch) override;
    void rest();

    bool tap1Ready = true;
    bool tap2Ready = false;
    FMOD::OwnedSound tap1Sound;
    FMOD::OwnedSound tap2Sound;
};

using View_greyfallow_P37_wennaReader = QORReader<View_greyfallow_P37_wenna>;
