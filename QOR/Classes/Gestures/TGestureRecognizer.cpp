/*
 * Resets the settings and passes filled records to the handler. Each fire method first stores the
 * record's id as the last of its kind, then calls the handler if there is one. The ids therefore
 * advance even with no handler set, and a handler that asks for the next id already gets the
 * following one.
 */
#include "Gestures/TGestureRecognizer.h"

bool TGestureRecognizer::init() {
    tapEnabled = doubleTapEnabled = longPressEnabled = panEnabled = pinchEnabled = rotationEnabled = swipeEnabled =
        true;
    tapTolerance = {10, 10};
    tapThreshold = 1;
    doubleTapInterval = 0.3f;
    longPressThreshold = 1;
    tapWaitsForDoubleTap = true;
    rotationTolerance = 0.5f;
    pinchTolerance = 0.1f;
    swipeThreshold = 0.3f;
    // With -1 as the last id, the first gesture of each kind gets 0.
    lastTapID = lastLongPressID = lastPanID = lastPinchID = lastRotationID = lastSwipeID = -1;
    // Clears the handler too, so setGestureHandler() has to come after init().
    handler = nullptr;
    return true;
}

void TGestureRecognizer::fireTapEvent(TGestureTap* gesture) {
    lastTapID = gesture->getID();
    if (handler)
        handler->onGestureTap(gesture);
}

void TGestureRecognizer::fireLongPressEvent(TGestureLongPress* gesture) {
    lastLongPressID = gesture->getID();
    if (handler)
        handler->onGestureLongPress(gesture);
}

void TGestureRecognizer::firePanEvent(TGesturePan* gesture) {
    lastPanID = gesture->getID();
    if (handler)
        handler->onGesturePan(gesture);
}

void TGestureRecognizer::firePinchEvent(TGesturePinch* gesture) {
    lastPinchID = gesture->getID();
    if (handler)
        handler->onGesturePinch(gesture);
}

void TGestureRecognizer::fireRotationEvent(TGestureRotation* gesture) {
    lastRotationID = gesture->getID();
    if (handler)
        handler->onGestureRotation(gesture);
}

void TGestureRecognizer::fireSwipeEvent(TGestureSwipe* gesture) {
    lastSwipeID = gesture->getID();
    if (handler)
        handler->onGestureSwipe(gesture);
}
