/*
 * Adds tilt steps and finger steps to the current position of whatever a subclass moves, and keeps
 * the result within the bounds. Both kinds of step go through moveCheckingLimits, which hands the
 * position to the subclass. startMoving has to come first; until then frames, drags and direct
 * moves are ignored.
 */
#include "Widgets/QORTiltMover.h"

#include "Core/QORGyroscope.h"

using namespace engine;

namespace {

// Not std::clamp: the bound setters can cross the bounds. Then a value above the upper one takes it, and any other
// value below the lower one takes that.
float limited(float value, float lower, float upper) {
    // With a lower bound of 10 and an upper of -10, a value of 0 gives -10, and a value of -20
    // gives 10.
    return value > upper ? upper : std::max(value, lower);
}

} // namespace

bool QORTiltMover::init() {
    // If the tilt was switched off, both flags are false and lifting the finger does not turn it
    // on.
    const auto resumeTilt = [this](Touch&) { tilts = tilts || touchPausesTilt; };
    listen({.began =
                [this](Touch&) {
                    tilts = tilts && !touchPausesTilt;
                    return true;
                },
            .moved = [this](Touch& touch) { drag(touch.delta()); },
            .ended = resumeTilt});
    return true;
}

// Replaces the whole tuning, both signs and the finger direction, so the setters for these count
// only when called afterwards. The device multipliers and the choice made by setCanUpdateGyroscope
// stay.
void QORTiltMover::startMoving(const Tuning& chosen) {
    QORGyroscope::startGyroscope();
    tuning = chosen;
    deviceSign = fingerSign = {chosen.invertX ? -1.f : 1.f, chosen.invertY ? -1.f : 1.f};
    fingerDirection = 1;
    started = true;
}

void QORTiltMover::update(float) {
    if (started && tilts && isEnabled())
        moveCheckingLimits(movedPosition() + movementFromDeviceRotation(QORGyroscope::getData()));
}

void QORTiltMover::drag(Vec2 fingerStep) {
    // The factor 2 makes a sensitivity of 0.5 follow the finger one to one. The device multipliers
    // play no part here.
    if (started && tuning.useFinger && isEnabled())
        moveCheckingLimits(movedPosition() + fingerStep * fingerSign * (2 * tuning.sensitivity * fingerDirection));
}

void QORTiltMover::onExitTransitionStarted() {
    Node::onExitTransitionStarted();
    QORGyroscope::stopGyroscope();
}

void QORTiltMover::moveCheckingLimits(Vec2 target) {
    if (started)
        setMovedPosition(
            {limited(target.x, tuning.maxLeft, tuning.maxRight), limited(target.y, tuning.maxBottom, tuning.maxTop)});
}

Vec2 QORTiltMover::movementFromDeviceRotation(Vec2 rates) const {
    // The dead zone is a threshold and is not subtracted: with a zone of 0.1, a rate of 0.1 gives
    // 0 and 0.15 passes whole. At sensitivity 1 and multiplier 10 that is a step of 1.5.
    const auto felt = [this](float rate) { return std::abs(rate) > tuning.deadZone ? rate : 0; };
    return deviceMultiplier * (Vec2{felt(rates.x), felt(rates.y)} * deviceSign * tuning.sensitivity);
}
