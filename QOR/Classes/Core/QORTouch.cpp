/*
 * Tests touches against the target's box and passes them to the listener for their phase. The
 * start must fall inside or the touch is declined, and each move is tested again. The end skips
 * the test, so a finger that slid off still ends.
 */
#include "Core/QORTouch.h"

using namespace engine;

namespace {

// By value: a listener may replace itself while it runs.
void notify(QORTouch::Listener listener, Touch& touch) { // NOLINT(performance-unnecessary-value-param)
    if (listener)
        listener(touch);
}

} // namespace

bool QORTouch::init() {
    listen({.began = [this](Touch& touch) { return onTouchBegan(touch); },
            .moved = [this](Touch& touch) { onTouchMoved(touch); },
            .ended = [this](Touch& touch) { onTouchEnded(touch); }});
    return true;
}

bool QORTouch::onTouchBegan(Touch& touch) {
    if (!isInside(touch))
        return false;
    notify(beganListener, touch);
    return true;
}

void QORTouch::onTouchMoved(Touch& touch) {
    if (isInside(touch))
        notify(movedListener, touch);
}

void QORTouch::onTouchEnded(Touch& touch) {
    notify(endedListener, touch);
}

bool QORTouch::isInside(const Touch& touch) const {
    // The bounding box is in the parent's space, so the touch is converted to it; a target without
    // a parent contains no touch.
    const Node* space = target->parent();
    return space && target->boundingBox().contains(space->toLocal(touch.location()));
}

QORTouch* QORGestures::createTouch(Node* node) {
    auto* forwarder = create<QORTouch>(node);
    node->addChild(forwarder);
    return forwarder;
}
