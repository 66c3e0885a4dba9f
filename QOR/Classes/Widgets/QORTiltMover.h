#pragma once

#include "scene/Node.h"

/// Moves something within bounds as the device tilts and a finger drags: what the three parallax nodes share.
class QORTiltMover : public engine::Node {
public:
    struct Tuning {
        float maxRight = 0;
        float maxLeft = 0;
        float maxTop = 0;
        float maxBottom = 0;
        bool invertX = false;
        bool invertY = false;
        float sensitivity = 0;
        float deadZone = 0; ///< A tilt rate of this size or less moves nothing.
        bool useFinger = false;
    };

    bool init() override;
    void update(float dt) override;
    void onExitTransitionStarted() override;

    void setMaxRight(float x) { tuning.maxRight = x; }
    void setMaxLeft(float x) { tuning.maxLeft = x; }
    void setMaxTop(float y) { tuning.maxTop = y; }
    void setMaxBottom(float y) { tuning.maxBottom = y; }

    /// Factors of the tilt alone.
    void setMultiplierXDevice(float factor) { deviceMultiplier.x = factor; }
    void setMultiplierYDevice(float factor) { deviceMultiplier.y = factor; }
    void setInvertXAxisDevice(bool inverted) { deviceSign.x = inverted ? -1 : 1; }

    void setCanUseFinger(bool allowed) { tuning.useFinger = allowed; }
    void setInvertFingerDirection(bool inverted) { fingerDirection = inverted ? -1 : 1; }

    /// On: the tilt runs, and pauses while a finger is down. Off: it never runs. Until this is called it always runs.
    void setCanUpdateGyroscope(bool allowed) { tilts = touchPausesTilt = allowed; }

    void vibrateTo(engine::Vec2 target) { moveCheckingLimits(target); }
    void moveCheckingLimits(engine::Vec2 target);

    /// The step of one frame, however long that frame is.
    engine::Vec2 movementFromDeviceRotation(engine::Vec2 rates) const;

protected:
    /// Starts the gyroscope. Nothing moves before this.
    void startMoving(const Tuning& chosen);

    virtual bool isEnabled() const { return true; }
    virtual engine::Vec2 movedPosition() const = 0;
    virtual void setMovedPosition(engine::Vec2 position) = 0;

private:
    void drag(engine::Vec2 fingerStep);

    Tuning tuning;
    engine::Vec2 deviceMultiplier{10, 10};
    engine::Vec2 deviceSign;
    engine::Vec2 fingerSign;
    float fingerDirection = 1;
    bool started = false;
    bool tilts = true;
    bool touchPausesTilt = false;
};
