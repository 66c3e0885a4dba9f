/*
 * Holds the values of one light for others to read, and sends nothing to a program itself. In
 * debug mode a drag goes through setLightPos, which moves the bulb, stores the world position and
 * rewrites the label. init has to run before setLightPos and setDebugMode, because it creates the
 * bulb, label and touch they use.
 */
#include "Widgets/QORMultiLightEffect.h"

#include "Core/mstd.h"
#include "Widgets/QORLight.h"

using namespace engine;

bool QORMultiLightEffect::init() {
    bulb = Sprite::fromFile("Images/lightbulb.png");
    // An empty sprite stands in for a missing image, so that the label and the touch still have a
    // parent.
    if (!bulb)
        bulb = create<Sprite>();
    addChild(bulb, 1);
    label = create<Text>();
    label->setTextColor({255, 0, 0, 255});
    label->setScale(2.5f);
    bulb->addChild(label);
    // The label follows the bulb's opacity, so one value hides or shows both.
    bulb->setCascades(true);
    bulb->setOpacity(0);
    touch = QORGestures::createTouch(bulb);
    scheduleUpdate();
    return true;
}

void QORMultiLightEffect::update(float dt) {
    if (crackling)
        brightness = crackle.update(dt);
}

void QORMultiLightEffect::setLightPos(Vec2 position) {
    bulb->setPosition(position);
    lightPosition = owner ? owner->toWorld(position) : position;
    label->setText("( x: " + mstd::to_string(bulb->position().x) + ", y: " + mstd::to_string(bulb->position().y) +
                   " )");
}

void QORMultiLightEffect::setLightCutoffRadius(float radius) {
    cutoffRadius = QORLight::clampCutoffRadius(radius);
}

void QORMultiLightEffect::setLightHalfRadius(float fraction) {
    halfRadius = QORLight::clampHalfRadius(fraction);
}

void QORMultiLightEffect::setDebugMode(bool on) {
    bulb->setOpacity(on ? 255 : 0);
    if (on)
        touch->setOnTouchMovedEventListener([this](Touch& finger) { setLightPos(finger.location()); });
    else
        touch->removeOnTouchMovedEventListener();
}

void QORMultiLightEffect::setupCrackling(float minPeriod, float maxPeriod, float minBrightness, float maxBrightness) {
    crackle.setup(Seconds(minPeriod), Seconds(maxPeriod), minBrightness, maxBrightness);
    crackling = true;
}
