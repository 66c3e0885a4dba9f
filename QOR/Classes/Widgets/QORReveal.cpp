/*
 * Draws the cover into a texture above the background, where erasers can rub it out, and plays a
 * sound while the finger works. prepareCover sets this up once the children exist; before that,
 * erase and restoreCover do nothing. The touch handlers here only drive the sound, so a subclass
 * has to move its erasers and call erase.
 */
#include "Widgets/QORReveal.h"

#include "Utils/QORNumbers.h"

using namespace engine;

namespace {

enum Depth { EraserDepth = 0, BackgroundDepth = 1, CanvasDepth = 3, ZoneDepth = 4 };

} // namespace

bool QORReveal::init() {
    // A cancelled touch counts as ended, or the eraser would stay down.
    const auto end = [this](Touch& touch) { onTouchEnded(touch); };
    listen({.began = [this](Touch& touch) { return onTouchBegan(touch); },
            .moved = [this](Touch& touch) { onTouchMoved(touch); },
            .ended = end,
            .cancelled = end});
    scheduleUpdate();
    return true;
}

void QORReveal::onExit() {
    Node::onExit();
    // From here on restoreCover does nothing, while the canvas stays as it was last erased.
    cover = nullptr;
}

bool QORReveal::onTouchBegan(Touch& touch) {
    if (isInZone(pointOf(touch)))
        sound.soundFor(QORTouchLoop::afterTouch);
    return true;
}

void QORReveal::onTouchMoved(Touch& touch) {
    // Without a zone a move sounds anywhere, but a touch down stays silent, because isInZone is
    // then false.
    if (!zone || isInZone(pointOf(touch)))
        sound.soundFor(QORTouchLoop::afterMove);
}

void QORReveal::onTouchEnded(Touch&) {
    sound.mute();
}

void QORReveal::prepareCover(std::string_view coverName, std::string_view backgroundName) {
    zone = find("particleRect");
    if (zone)
        zone->setZ(ZoneDepth);

    Node* background = require(backgroundName);
    Node* picture = require(coverName);
    // Leaves before the canvas is made, so isPrepared stays false and a later entry can try again.
    if (!find(backgroundName) || !find(coverName))
        return;

    background->setZ(BackgroundDepth);
    canvas = create<RenderTexture>(background->size());
    canvas->setPosition(background->size().center());
    addChild(canvas, CanvasDepth);

    // The reference is taken before the removal, which could otherwise destroy the picture.
    cover = picture;
    cover->removeFromParent();
    restoreCover();
}

void QORReveal::restoreCover() {
    if (!cover)
        return;
    canvas->clear();
    canvas->capture(*cover);
}

void QORReveal::makeEraser(Sprite& sprite) {
    sprite.setBlend(blending::erase);
    sprite.setZ(EraserDepth);
    sprite.setVisible(false);
}

float QORReveal::brushScale() const {
    const float number = QORNumbers::decimal(extensionData());
    return number == 0 ? 1 : number;
}
