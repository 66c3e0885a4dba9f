/*
 * Moves one node with the finger and lets it glide on after the lift. Both axes go through the
 * same steps: drag moves the node and tracks the current stroke, lift turns that stroke into speed
 * and distance, and glide spends them frame by frame. initScroll has to name the node first, since
 * without one neither moves nor frames change anything. A new touch ends a running glide.
 */
#include "Widgets/QORScroll.h"

#include "device/Device.h"

using namespace engine;

QORScroll* QORScroll::sharedQORScroll() {
    // The Ref itself is never deleted, so the shared node is not destroyed at program exit.
    static auto& instance = *new Ref<QORScroll>(makeRef<QORScroll>());
    return instance;
}

void QORScroll::initScroll(float lowerX, float upperX, float lowerY, float upperY, float speedFactor, Node* node) {
    x.lower = lowerX;
    x.upper = upperX;
    y.lower = lowerY;
    y.upper = upperY;
    factor = speedFactor;
    scrolled = node;
}

bool QORScroll::onTouchBegan(Touch&) {
    gliding = false;
    return true;
}

void QORScroll::onTouchMoved(Touch& touch) {
    if (scrolled)
        scrolled->setPosition({x.drag(scrolled->position().x, touch.location().x, touch.delta().x),
                               y.drag(scrolled->position().y, touch.location().y, touch.delta().y)});
}

void QORScroll::onTouchEnded(Touch& touch) {
    // No axis has a stroke, so there is nothing to measure and a plain tap starts no glide.
    if (x.strokeStart == 0 && y.strokeStart == 0)
        return;
    x.lift(touch.location().x);
    y.lift(touch.location().y);
    gliding = true;
}

void QORScroll::update(float dt) {
    if (!gliding || !scrolled)
        return;
    // The axes share both flags and can only clear them, so the glide goes on while some speed and
    // some distance remain.
    bool settled = true;
    bool spent = true;
    scrolled->setPosition({x.glide(scrolled->position().x, dt * factor, settled, spent),
                           y.glide(scrolled->position().y, dt * factor, settled, spent)});
    gliding = !settled && !spent;
}

float QORScroll::Axis::drag(float position, float finger, float move) {
    if (!isOn())
        return position;
    // A stroke that opened with a move of 5 starts afresh at a move of 2, so the slow end of a
    // drag is not averaged with its fast part.
    if (strokeStart == 0 || (move > 0 && strokeFirstMove < 0) || (move < 3 && strokeFirstMove > -3)) {
        strokeFirstMove = move;
        strokeStart = finger;
        strokeTime = device::now();
    }
    return limited(position + move);
}

void QORScroll::Axis::lift(float finger) {
    const Milliseconds taken = device::now() - strokeTime;
    const float travelled = finger - std::exchange(strokeStart, 0.f);
    // 100 units in 100 ms give a speed of 700 and 350 units left to glide. A stroke of 0 ms counts
    // as 20, which avoids dividing by zero.
    speed = std::abs(travelled) / static_cast<float>(taken == 0ms ? 20 : taken.count()) * 700;
    distanceLeft = speed / 2;
    if (travelled != 0)
        direction = travelled > 0 ? 1 : -1;
}

/// Clears `settled` while this axis still has speed, and `spent` while it still has distance.
float QORScroll::Axis::glide(float position, float dt, bool& settled, bool& spent) {
    const float step = std::min(speed * dt, distanceLeft);
    if (speed > 1) {
        // The loss is 5% a call, whatever dt is: 700 falls below 1 after 128 calls.
        speed = static_cast<float>(speed - speed * 0.05);
        settled = false;
    }
    distanceLeft -= step;
    if (distanceLeft > 0)
        spent = false;
    if (!isOn())
        return position;

    const float wanted = position + step * direction;
    // Reaching a limit ends the glide of this axis. `spent` was cleared above, so the next frame
    // is the first to notice.
    if (limited(wanted) != wanted)
        distanceLeft = 0;
    return limited(wanted);
}
