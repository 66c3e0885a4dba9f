#pragma once

#include "Views/ElementView.h"

/// The author's portrait on the third cover. It slides a little within its frame as the device turns, and drifts
/// home when the device has been still for two seconds.
class View_cover_P3_vandrel : public ElementView {
public:
    void onEnter() override;
    void onExitTransitionStarted() override;
    void update(float dt) override;

    /// This frame's step for the gyroscope's rates; a rate beyond the dead zone also stops the drift home.
    engine::Vec2 movementFromDeviceRotation(engine::Vec2 rate);
    /// Moves the portrait to the target, one axis after the other; beyond a limit it stops at it, and on a limit
    /// that axis stays as it is.
    void moveCheckingLimits(engine::Vec2 target);

private:
    float maxRight = 0;
    float maxLeft = 0;
    float maxTop = 0;
    float maxBottom = 0;
    float multiplier = 0;
    float deadZone = 0;
    float idle = 0;
};

using View_cover_P3_vandrelReader = QORReader<View_cover_P3_vandrel>;
