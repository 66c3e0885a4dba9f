/*
 * Each frame moves the hand bone, kept inside the box of "hand_constrict", and the skeleton's
 * light along with it. Until the intro's move ends, the arm follows the lantern; after that a drag
 * moves the hand and the lantern is set where the hand ended up. Without a lantern the arm stays
 * still and the intensity stays at 0.4.
 */
#include "Views/p49/View_greyfallow_P49_kid.h"

#include "Widgets/QORLight.h"

using namespace engine;

void View_greyfallow_P49_kid::onEnter() {
    ElementView::onEnter();
    loadSkeleton("spine_grevel_p49_dallow");
    spine->loop(0, "repose");
    spine->setZ(0);
    hand = spine->bone("NULL");
    lantern = find("lantern");
    handBox = find("hand_constrict");
    if (lantern) {
        lantern->setZ(1);
        lantern->setPosition(hand.position() + Vec2{0, 25});
        // The lantern is raised by itself first, showing the reader what to do.
        lantern->run(sequence(delay(0.5s), sineInOut(moveBy(2s, {20, -250})), call([this] { introDone = true; })));
    }
    setupLight();
    scheduleUpdate();
}

void View_greyfallow_P49_kid::setupLight() {
    QORLight::initWithNormalMap(spine, "default_NRM.png");
    QORLight::setLightHalfRadius(spine, 0.6f);
    QORLight::setLightCutoffRadius(spine, 1700);
    QORLight::setLightPos(spine, getSpBonePos(), 400);
    if (lantern) {
        QORLight::initWithNormalMap(lantern, "default_NRM.png");
        QORLight::setLightHalfRadius(lantern, 0.7f);
        QORLight::setLightCutoffRadius(lantern, 1000);
        QORLight::setLightPos(lantern, {}, 400);
    }
}

Rect View_greyfallow_P49_kid::reach() const {
    return handBox ? handBox->boundingBox() : Rect{};
}

void View_greyfallow_P49_kid::placeHand(Vec2 position) {
    const Rect box = reach();
    // Each axis is clamped by itself, so a drag beyond one edge still slides the hand along it.
    hand.setPosition({std::clamp(position.x, box.minX(), box.maxX()), std::clamp(position.y, box.minY(), box.maxY())});
    QORLight::setLightPos(spine, getSpBonePos(), 400);
}

void View_greyfallow_P49_kid::update(float dt) {
    ElementView::update(dt);
    if (!lantern || !hasSkeleton())
        return;
    if (dragging && introDone) {
        // Half of the last touch movement is added on each frame: {10, 0} shifts the hand by 5
        // until the box stops it.
        placeHand(hand.position() + lastMove * 0.5f);
        // Read back after the clamp, so the lantern cannot be dragged out of the arm's reach.
        lantern->setPosition(hand.position());
    } else if (!introDone) {
        // The arm follows the lantern's own rise, within its reach.
        placeHand(lantern->position());
    }
}

float View_greyfallow_P49_kid::getIntensityLight() const {
    const Rect box = reach();
    if (!lantern || box.size.height <= 0)
        return 0.4f;
    // With a box from y 100 to 300 and the lantern at 250, this gives 0.4 + 0.6 * 150 / 200 =
    // 0.85.
    return 0.4f + 0.6f * (lantern->position().y - box.minY()) / box.size.height;
}

void View_greyfallow_P49_kid::setLightBrightness(float brightness) {
    if (!hasSkeleton())
        return;
    QORLight::setBrightness(spine, static_cast<float>(brightness * 0.8));
    if (lantern)
        QORLight::setBrightness(lantern, static_cast<float>(brightness * 0.7));
}
