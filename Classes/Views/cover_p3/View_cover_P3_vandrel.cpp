/*
 * Slides the cover portrait by the gyroscope's rates, frame by frame. onEnter sets the limits,
 * then starts the sensor and the updates. Each update turns the latest rates into a step, adds it
 * to the skeleton's position and clamps the sum, while an idle count decides when the portrait is
 * sent back to {0, 0}.
 */
#include "Views/cover_p3/View_cover_P3_vandrel.h"

#include "Core/QORGyroscope.h"

using namespace engine;

namespace {

float limited(float value, float current, float lower, float upper) {
    if (value > lower && value < upper)
        return value;
    if (value > upper)
        return upper;
    if (value < lower)
        return lower;
    return current;
}

} // namespace

// Inside a mask the view enters twice; the first skeleton, still under the node "nodeMask", is hidden and the
// second one, under the mask's clipping node, is the one that shows.
void View_cover_P3_vandrel::onEnter() {
    ElementView::onEnter();
    loadSkeleton("spine_cover_p3_vandrel");
    spine->loop(0, "repose");
    QORGyroscope::startGyroscope();
    maxRight = 110;
    maxLeft = -110;
    maxTop = 140;
    maxBottom = -140;
    multiplier = 1;
    deadZone = 0.3f;
    scheduleUpdate();
    if (parent() && parent()->name() == "nodeMask")
        spine->setVisible(false);
}

void View_cover_P3_vandrel::onExitTransitionStarted() {
    ElementView::onExitTransitionStarted();
    QORGyroscope::stopGyroscope();
}

void View_cover_P3_vandrel::update(float dt) {
    moveCheckingLimits(spine->position() + movementFromDeviceRotation(QORGyroscope::getData()));
    // The count restarts with each drift, so a still device begins another move home every two
    // seconds or so.
    if (idle > 2) {
        idle = 0;
        spine->run(sineInOut(moveTo(2s, {0, 0})));
    }
    idle += dt;
}

Vec2 View_cover_P3_vandrel::movementFromDeviceRotation(Vec2 rate) {
    Vec2 offset;
    if (std::abs(rate.x) > deadZone) {
        // A rate.x of 0.5 gives an offset of -0.5 for this frame; 0.2 lies within the dead zone
        // and gives none.
        offset.x = -rate.x * multiplier;
        idle = 0;
        spine->stopAllActions();
    }
    if (std::abs(rate.y) > deadZone) {
        offset.y = rate.y * multiplier;
        idle = 0;
        spine->stopAllActions();
    }
    return offset;
}

void View_cover_P3_vandrel::moveCheckingLimits(Vec2 target) {
    spine->setPosition({limited(target.x, spine->position().x, maxLeft, maxRight), spine->position().y});
    spine->setPosition({spine->position().x, limited(target.y, spine->position().y, maxBottom, maxTop)});
}
