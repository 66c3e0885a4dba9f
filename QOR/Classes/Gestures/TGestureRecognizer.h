/*
 * Holds what a recognizer needs apart from the detection itself: switches, tolerances, time
 * limits, the handler and the id counters. A subclass implements the touch methods, reads the
 * settings through the getters and reports through the fire methods. A new record takes its id
 * from the matching getNext method, and firing it makes that id the last one. Firing the same
 * record again keeps its number, so a handler can tell a continuing gesture from a new one.
 */
#pragma once

#include "Gestures/TGesture.h"
#include "input/Touch.h"

/// Turns the touches that its owner forwards into gestures for a handler. Its settings, and the id of the last
/// gesture of each kind that it reported.
class TGestureRecognizer : public engine::Object {
public:
    virtual bool getTapEnabled() const { return tapEnabled; }
    virtual void setTapEnabled(bool on) { tapEnabled = on; }
    virtual bool getDoubleTapEnabled() const { return doubleTapEnabled; }
    virtual void setDoubleTapEnabled(bool on) { doubleTapEnabled = on; }
    virtual bool getLongPressEnabled() const { return longPressEnabled; }
    virtual void setLongPressEnabled(bool on) { longPressEnabled = on; }
    virtual bool getPanEnabled() const { return panEnabled; }
    virtual void setPanEnabled(bool on) { panEnabled = on; }
    virtual bool getPinchEnabled() const { return pinchEnabled; }
    virtual void setPinchEnabled(bool on) { pinchEnabled = on; }
    virtual bool getRotationEnabled() const { return rotationEnabled; }
    virtual void setRotationEnabled(bool on) { rotationEnabled = on; }
    virtual bool getSwipeEnabled() const { return swipeEnabled; }
    // When tap and double tap are both off, TSimpleGestureRecognizer takes a short touch of one
    // finger for a swipe, however little it moved.
    virtual void setSwipeEnabled(bool on) { swipeEnabled = on; }

    /// The largest step between two moves of a tap.
    virtual engine::Vec2 getTapFingerMoveTolerance() const { return tapTolerance; }
    // Compared for each axis on its own: with {10, 10} a step of (9, 9) passes and one of (11, 0)
    // ends the tap. A slow drag in small steps can thus still be a tap.
    virtual void setTapFingerMoveTolerance(engine::Vec2 value) { tapTolerance = value; }
    virtual float getTapThreshold() const { return tapThreshold; }
    // A tap has to last less than this; one of exactly this length is dropped.
    virtual void setTapThreshold(float seconds) { tapThreshold = seconds; }
    virtual float getDoubleTapInterval() const { return doubleTapInterval; }
    // Counted from the end of the first tap to the start of the second. It is also the time for
    // which a single tap is held back.
    virtual void setDoubleTapInterval(float seconds) { doubleTapInterval = seconds; }
    virtual float getLongPressThreshold() const { return longPressThreshold; }
    // Read when the finger goes down, so a later change does not move a check that is already
    // running.
    virtual void setLongPressThreshold(float seconds) { longPressThreshold = seconds; }
    /// Whether a single tap waits until a double tap has become impossible.
    virtual bool getTapRequiresDoubleTapRecognitionToFail() const { return tapWaitsForDoubleTap; }
    virtual void setTapRequiresDoubleTapRecognitionToFail(bool on) { tapWaitsForDoubleTap = on; }
    virtual float getRotationFingersDistanceChangeTolerance() const { return rotationTolerance; }
    virtual void setRotationFingersDistanceChangeTolerance(float value) { rotationTolerance = value; }
    virtual float getPinchFingersDistanceChangeTolerance() const { return pinchTolerance; }
    // A share of the finger distance, not a length: 0.1 asks for a change of about a tenth.
    virtual void setPinchFingersDistanceChangeTolerance(float value) { pinchTolerance = value; }
    virtual float getSwipeThreshold() const { return swipeThreshold; }
    virtual void setSwipeThreshold(float seconds) { swipeThreshold = seconds; }

    virtual int getLastTapID() const { return lastTapID; }
    virtual int getLastLongPressID() const { return lastLongPressID; }
    virtual int getLastPanID() const { return lastPanID; }
    virtual int getLastPinchID() const { return lastPinchID; }
    virtual int getLastRotationID() const { return lastRotationID; }
    virtual int getLastSwipeID() const { return lastSwipeID; }

    /// Not owned.
    virtual TGestureHandler* getGestureHandler() const { return handler; }
    // The pointer is used at each report, so the handler has to outlive the recognizer or be
    // replaced by null first.
    virtual void setGestureHandler(TGestureHandler* value) { handler = value; }

    /// Back to the defaults.
    virtual bool init();

    /// The owner forwards its listener's touches; the answer is always false, the claim is the owner's.
    virtual bool onTouchBegan(engine::Touch& touch) = 0;
    virtual void onTouchMoved(engine::Touch& touch) = 0;
    virtual void onTouchEnded(engine::Touch& touch) = 0;
    virtual void onTouchCancelled(engine::Touch& touch) = 0;

    virtual void fireTapEvent(TGestureTap* gesture);
    virtual void fireLongPressEvent(TGestureLongPress* gesture);
    virtual void firePanEvent(TGesturePan* gesture);
    virtual void firePinchEvent(TGesturePinch* gesture);
    virtual void fireRotationEvent(TGestureRotation* gesture);
    virtual void fireSwipeEvent(TGestureSwipe* gesture);

    // Reading the next id does not reserve it; it moves on only when a record is fired.
    int getNextTapID() const { return lastTapID + 1; }
    int getNextLongPressID() const { return lastLongPressID + 1; }
    int getNextPanID() const { return lastPanID + 1; }
    int getNextPinchID() const { return lastPinchID + 1; }
    int getNextRotationID() const { return lastRotationID + 1; }
    int getNextSwipeID() const { return lastSwipeID + 1; }

private:
    // Until init() has run, the switches are off and the limits are zero.
    bool tapEnabled = false;
    bool doubleTapEnabled = false;
    bool longPressEnabled = false;
    bool panEnabled = false;
    bool pinchEnabled = false;
    bool rotationEnabled = false;
    bool swipeEnabled = false;
    engine::Vec2 tapTolerance;
    float tapThreshold = 0;
    float doubleTapInterval = 0;
    float longPressThreshold = 0;
    bool tapWaitsForDoubleTap = false;
    float rotationTolerance = 0;
    float pinchTolerance = 0;
    float swipeThreshold = 0;
    int lastTapID = -1;
    int lastLongPressID = -1;
    int lastPanID = -1;
    int lastPinchID = -1;
    int lastRotationID = -1;
    int lastSwipeID = -1;
    TGestureHandler* handler = nullptr;
};
