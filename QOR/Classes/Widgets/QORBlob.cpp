/*
 * Erases a cover with a fixed pool of brush sprites used in a ring. A touch calls drawBlob, which
 * places the next brush, lets it grow and later sends it back outside the cover; update erases
 * with the whole pool in each frame once a blob has been drawn.
 */
#include "Widgets/QORBlob.h"

#include "Utils/QORNumbers.h"
#include "actions/Actions.h"
#include "base/Random.h"

using namespace engine;

namespace {

// The whole pool is drawn every frame, so idle brushes wait far outside the cover.
constexpr Vec2 parkingPlace{5000, 5000};

} // namespace

void QORBlob::onEnter() {
    QORReveal::onEnter();
    // On a later entry with the cover still prepared, the pool is kept rather than filled again.
    if (isPrepared())
        return;

    baseScale = brushScale();
    if (const Node* setting = find("scale"))
        growthScale = QORNumbers::pair(setting->extensionData());
    if (const Node* setting = find("timeScale"))
        growthSeconds = QORNumbers::pair(setting->extensionData());
    prepareCover("blobImage", "blobBackground");
    if (const Node* setting = find("maxPool"); setting && isPrepared())
        fillPool(QORNumbers::integer(setting->extensionData()));
}

void QORBlob::fillPool(int count) {
    const Sprite* brush = find<Sprite>("blobBrush");
    if (!brush)
        brush = Sprite::fromFile(defaultBrush);
    if (!brush || !brush->texture())
        return;

    for (int i = 0; i < count; ++i) {
        Sprite* sprite = Sprite::fromTexture(brush->texture());
        makeEraser(*sprite);
        sprite->setPosition(parkingPlace);
        addChild(sprite);
        pool.push_back(sprite);
    }
}

void QORBlob::onExitTransitionStarted() {
    QORReveal::onExitTransitionStarted();
    for (Sprite* sprite : pool)
        sprite->stopAllActions();
    cursor = 0;
    drawing = false;
}

void QORBlob::update(float) {
    if (drawing)
        erase(pool);
}

void QORBlob::drawBlob(Vec2 point) {
    // Without brushes, as when "maxPool" is missing, the modulo below would divide by zero.
    if (pool.empty())
        return;
    drawing = true;

    Sprite* sprite = pool[cursor];
    cursor = (cursor + 1) % pool.size();
    sprite->setScale(baseScale);
    sprite->setPosition(point);
    sprite->setRotation(randomFraction() * 359);
    // Ends what the brush's last use left running; its delayed parking would otherwise pull the
    // new blot away.
    sprite->stopAllActions();

    const Seconds time{randomBetween(growthSeconds.first, growthSeconds.second)};
    sprite->run(sineInOut(scaleTo(time, randomBetween(growthScale.first, growthScale.second))));
    // Parks the brush 0.3 s before its growth ends: after 4.7 s of 5.
    sprite->run(sequence(delay(time - Seconds{0.3f}), placeAt(parkingPlace)));
}

bool QORBlob::onTouchBegan(Touch& touch) {
    drawBlob(pointOf(touch));
    return QORReveal::onTouchBegan(touch);
}

void QORBlob::onTouchMoved(Touch& touch) {
    drawBlob(pointOf(touch));
    QORReveal::onTouchMoved(touch);
}
