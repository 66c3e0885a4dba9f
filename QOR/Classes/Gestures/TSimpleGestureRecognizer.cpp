/*
 * Sorts the touches of up to two fingers into gestures as they arrive. The first finger gives
 * taps, long presses, pans and swipes; moves of both give pinches and rotations. Lifting the first
 * finger decides between tap and swipe, while a long press and a held-back tap are decided later
 * by checks on the owner's clock. Those checks share the waiting flags and the pending tap with
 * the touch methods, and test them again before they fire.
 */
#include "Gestures/TSimpleGestureRecognizer.h"

#include "device/Device.h"

#include <cmath>
#include <fmt/core.h>

using namespace engine;

namespace {

constexpr float degreesPerRadian = 57.29578f;
// 20 units squared, to compare without a root: taps that differ by (12, 15) give 369 and are near
// enough, (15, 15) gives 450 and is not.
constexpr float doubleTapReachSquared = 400;

float squaredDistance(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

/// From a to b, anticlockwise positive.
float signedAngle(Vec2 a, Vec2 b) {
    return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
}

template <class Gesture>
Ref<Gesture> record(int id, Vec2 location) {
    auto gesture = makeRef<Gesture>();
    gesture->setID(id);
    gesture->setLocation(location);
    return gesture;
}

} // namespace

TSimpleGestureRecognizer::~TSimpleGestureRecognizer() {
    // Checks that outlived their recognizer would reach a dead one.
    clock.unschedule(key("long press"));
    clock.unschedule(key("tap"));
}

std::string TSimpleGestureRecognizer::key(std::string_view check) const {
    // The address keeps the checks of two recognizers on one owner apart.
    return fmt::format("{} check {}", check, static_cast<const void*>(this));
}

double TSimpleGestureRecognizer::now() {
    return std::chrono::duration<double>(device::now()).count();
}

bool TSimpleGestureRecognizer::init() {
    TGestureRecognizer::init();
    first = {};
    second = {};
    pendingTap = nullptr;
    pan = nullptr;
    releaseTwoFingerRecords();
    return true;
}

void TSimpleGestureRecognizer::begin(Finger& finger, Touch& touch) {
    // Assigning a whole Finger also sets moved back to false.
    finger = {.touch = &touch, .start = touch.location(), .previous = touch.location(), .current = touch.location()};
}

bool TSimpleGestureRecognizer::onTouchBegan(Touch& touch) {
    if (!first.touch) {
        begin(first, touch);
        startTime = endTime = now();
        tapCandidate = true;
        longPressWaiting = false;
        if (getLongPressEnabled() && !second.touch) {
            clock.scheduleOnce(key("long press"), Seconds(getLongPressThreshold()), [this] { checkLongPress(); });
            longPressWaiting = true;
        }
    } else if (!second.touch) {
        begin(second, touch);
    }
    return false;
}

void TSimpleGestureRecognizer::onTouchMoved(Touch& touch) {
    if (first.touch == &touch) {
        followFirst(touch);
    } else if (second.touch == &touch) {
        second.moved = true;
        second.previous = second.current;
        second.current = touch.location();
    }
    // Both fingers must have moved since they went down; one circling a resting finger gives no
    // two-finger gesture.
    if (first.touch && second.touch && first.moved && second.moved)
        evaluateTwoFingers();
}

void TSimpleGestureRecognizer::followFirst(Touch& touch) {
    first.moved = true;
    first.previous = first.current;
    first.current = touch.location();
    if ((getTapEnabled() || getDoubleTapEnabled()) && tapCandidate) {
        const Vec2 step = touch.delta();
        const Vec2 tolerance = getTapFingerMoveTolerance();
        if (std::abs(step.x) > tolerance.x || std::abs(step.y) > tolerance.y)
            tapCandidate = false;
    }
    if (getPanEnabled() && !second.touch) {
        // One record serves the whole drag, so its id stays the same from event to event.
        if (!pan)
            pan = record<TGesturePan>(getNextPanID(), {});
        pan->setLocation(first.current);
        pan->setTranslation(first.current - first.previous);
        firePanEvent(pan);
    }
}

void TSimpleGestureRecognizer::evaluateTwoFingers() {
    const Vec2 startMiddle = (first.start + second.start) * 0.5f;
    // Squared distances need only one root: from 100 to 120 units, sqrt(10000 / 14400) is 0.83,
    // which is 0.17 off 1. That exceeds a tolerance of 0.1, so a scale of 1.2 is reported; at 110
    // units it is 0.09 off and nothing is.
    const float before = squaredDistance(first.start, second.start);
    const float after = squaredDistance(first.current, second.current);
    // Two fingers on one point have no scale.
    if (getPinchEnabled() && before > 0 && after > 0 &&
        std::abs(std::sqrt(before / after) - 1) > getPinchFingersDistanceChangeTolerance()) {
        if (!pinch)
            pinch = record<TGesturePinch>(getNextPinchID(), startMiddle);
        pinch->setScale(std::sqrt(after / before));
        firePinchEvent(pinch);
    }

    first.start = first.current;
    if (!getRotationEnabled())
        return;
    // The first rotation report fixes the centre, so later angles are measured about the same
    // point.
    const Vec2 centre = rotation ? rotation->getLocation() : (first.start + second.start) * 0.5f;
    const float firstTurn = signedAngle(first.current - centre, first.start - centre);
    // Measured from the current place back to the start, which makes clockwise positive: a finger
    // that went from (10, 0) to (0, -10) about the centre gives atan2(100, 0), or 90 degrees. The
    // second finger's start stays put, so this is its total turn, not a step.
    const float secondTurn = signedAngle(second.current - centre, second.start - centre);
    const float turn = std::abs(firstTurn) > std::abs(secondTurn) ? firstTurn : secondTurn;
    if (!rotation)
        rotation = record<TGestureRotation>(getNextRotationID(), centre);
    rotation->setRotation(turn * degreesPerRadian);
    fireRotationEvent(rotation);
}

void TSimpleGestureRecognizer::onTouchEnded(Touch& touch) {
    if (first.touch == &touch) {
        if (!second.touch)
            endFirst(touch);
        first.touch = nullptr;
        pan = nullptr;
        releaseTwoFingerRecords();
    } else if (second.touch == &touch) {
        second.touch = nullptr;
        releaseTwoFingerRecords();
    }
}

void TSimpleGestureRecognizer::endFirst(Touch& touch) {
    longPressWaiting = false;
    first.current = touch.location();
    endTime = now();
    // If a step was too large for a tap, or taps are off, time alone decides on a swipe: with a
    // threshold of 0.3, a touch of 0.2 seconds is one and a slow drag is not.
    if ((getTapEnabled() || getDoubleTapEnabled()) && tapCandidate) {
        endTap();
    } else if (getSwipeEnabled() && endTime - startTime < getSwipeThreshold()) {
        const auto swipe = record<TGestureSwipe>(getNextSwipeID(), first.start);
        swipe->setEndLocation(first.current);
        swipe->setDuration(static_cast<float>(endTime - startTime));
        fireSwipeEvent(swipe);
    }
}

void TSimpleGestureRecognizer::endTap() {
    // Taken out before the length test, so that a touch that lasted too long also breaks the pair.
    const Ref<TGestureTap> previous = std::exchange(pendingTap, nullptr);
    if (endTime - startTime >= getTapThreshold())
        return;

    const auto tap = record<TGestureTap>(getNextTapID(), first.start);
    tap->setNumClicks(1);
    // With an interval of 0.3, a first tap that ended at 5.0 pairs with one that starts at 5.2,
    // but not with one that starts at 5.4.
    const bool isDouble = getDoubleTapEnabled() && previous && startTime - pendingTapTime < getDoubleTapInterval() &&
                          squaredDistance(previous->getLocation(), tap->getLocation()) < doubleTapReachSquared;
    if (getTapEnabled()) {
        // A tap that may be the first half of a double tap waits for checkTap(). If single taps
        // need not wait, each is fired at once and the second is followed by the double.
        const bool holdBack = !isDouble && getDoubleTapEnabled() && getTapRequiresDoubleTapRecognitionToFail();
        if (holdBack) {
            clock.scheduleOnce(key("tap"), Seconds(getDoubleTapInterval()), [this] { checkTap(); });
            tapWaiting = true;
        } else if (!isDouble || !getTapRequiresDoubleTapRecognitionToFail()) {
            tapWaiting = false;
            fireTapEvent(tap);
        }
    }
    if (isDouble) {
        tapWaiting = false;
        // The id is read again, as firing the single tap above may have used up the one in tap.
        const auto twice = record<TGestureTap>(getNextTapID(), tap->getLocation());
        twice->setNumClicks(2);
        fireTapEvent(twice);
    }
    // A double tap leaves nothing pending, so a third tap starts a new pair.
    if (getDoubleTapEnabled() && !isDouble) {
        pendingTap = tap;
        pendingTapTime = endTime;
    }
}

void TSimpleGestureRecognizer::onTouchCancelled(Touch& touch) {
    if (first.touch == &touch)
        first.touch = nullptr;
    else if (second.touch == &touch)
        second.touch = nullptr;
}

void TSimpleGestureRecognizer::checkLongPress() {
    // The check is not unscheduled when the finger moves or lifts; it finds that out here and does
    // nothing.
    if (!longPressWaiting || !first.touch || first.moved)
        return;
    const auto press = record<TGestureLongPress>(getNextLongPressID(), first.start);
    press->setThreshold(getLongPressThreshold());
    fireLongPressEvent(press);
}

void TSimpleGestureRecognizer::checkTap() {
    if (tapWaiting && pendingTap)
        fireTapEvent(pendingTap);
}

void TSimpleGestureRecognizer::releaseTwoFingerRecords() {
    // With the records gone, the next two-finger gesture gets new ids and a new centre.
    pinch = nullptr;
    rotation = nullptr;
}
