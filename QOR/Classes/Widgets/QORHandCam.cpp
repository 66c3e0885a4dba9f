/*
 * Slips itself between the target and its children, slightly enlarged, and then sways by random
 * turns and moves. The enlargement gives the room to move: setup sets the scale, from which the
 * base position and the greatest displacement are derived, and startMovement then begins two
 * endless action loops.
 */
#include "Widgets/QORHandCam.h"

#include "Widgets/QORParallax2.h"
#include "actions/Actions.h"
#include "base/Log.h"
#include "base/Random.h"
#include "scene/Screen.h"

using namespace engine;

bool QORHandCam::init() {
    if (!target) {
        log("A hand-held camera needs a node to film");
        return false;
    }
    createCameraNode();
    return true;
}

void QORHandCam::createCameraNode() {
    setSize(visibleSize());
    setName("cam");
    // Loops over a copy, as removeFromParent changes the target's own list.
    for (Node* child : Children(target->children())) {
        lookForSpines(child);
        child->removeFromParent();
        addChild(child);
        scheduleChildsUpdate(child);
    }
    // Only after the loop, or the camera would be among the children it takes over.
    target->addChild(this);
    configureToDefaults();
    setMaxDisplacement();
}

void QORHandCam::lookForSpines(Node* node) {
    QORParallax2::lookForSpines(node);
    scheduleChildsUpdate(node);
}

void QORHandCam::scheduleChildsUpdate(Node* node) {
    QORParallax2::scheduleChildsUpdate(node);
}

void QORHandCam::configureToDefaults() {
    setScale(1.03f);
    setHandPosition({1, -1});
    sway = {};
}

void QORHandCam::setHandPosition(Vec2 pivot) {
    setAnchor(pivot);
    correctPosition();
}

void QORHandCam::correctPosition() {
    const Vec2 enlarged = size().toVec2() * scale();
    // Keeps the enlarged view centred for any anchor: at width 1000, scale 1.03 and anchor 1, x is
    // 1030 + 500 - 515 = 1015, so 15 stick out on each side.
    basePosition = enlarged * anchor() + visibleSize().center() - enlarged / 2;
    setPosition(basePosition);
}

void QORHandCam::setMaxDisplacement() {
    maxDisplacement = size().toVec2() * (scale() - 1);
}

void QORHandCam::startMovement() {
    cameraRotation();
    cameraMovement();
}

void QORHandCam::cameraRotation() {
    const Seconds time = randomBetween(sway.turnTime.first, sway.turnTime.second);
    const float angle = randomBetween(-sway.angle, sway.angle);
    run(sequence(easeInOut(rotateTo(time, angle), 2), call([this] { cameraRotation(); })));
}

void QORHandCam::cameraMovement() {
    const Vec2 reach = maxDisplacement / sway.reducer;
    const Vec2 offset{randomBetween(-reach.x, reach.x), randomBetween(-reach.y, reach.y)};
    const Seconds time = randomBetween(sway.moveTime.first, sway.moveTime.second);
    // Offsets count from the base position, so successive moves do not add up.
    run(sequence(easeInOut(moveTo(time, basePosition + offset), 2), call([this] { cameraMovement(); })));
}
