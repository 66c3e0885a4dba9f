/*
 * Erases the cover under a finger with a single brush sprite. The touch handlers move the brush
 * and set a flag, and update does the erasing, once a frame while the flag is set, however many
 * moves came in between. The first entry that finds both layers prepares the cover and the brush;
 * later entries leave them as they are.
 */
#include "Widgets/QORScratch.h"

#include "Core/QORPage.h"
#include "particles/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int movesPerBurst = 5;

void throwBurst(Vec2 point, float scale) {
    QORPage* page = QORManager::sharedQORManager()->currentPage;
    ParticleSystem* burst = ParticleSystem::fromFile("Particles/particula_scratch.plist");
    if (!page || !burst)
        return;
    burst->setPosition(point);
    burst->setScale(scale);
    burst->restart();
    page->addChild(burst);
}

} // namespace

void QORScratch::onEnter() {
    QORReveal::onEnter();
    if (isPrepared())
        return;

    prepareCover("first_layer", "second_layer");
    if (!isPrepared())
        return;

    eraser = find<Sprite>("burn_sprite");
    if (!eraser) {
        eraser = Sprite::fromFile(defaultBrush);
        // Without a brush the cover stays whole, though sounds and bursts still work.
        if (!eraser)
            return;
        addChild(eraser);
    }
    eraser->setScale(brushScale());
    makeEraser(*eraser);
}

void QORScratch::update(float) {
    if (touching && eraser)
        erase(std::array<Node*, 1>{eraser});
}

bool QORScratch::onTouchBegan(Touch& touch) {
    const Vec2 point = pointOf(touch);
    touching = true;
    // Moved at once, so that the next update erases here and not where the last touch ended.
    moveEraser(point);
    if (isInZone(point))
        throwBurst(point, 1);
    return QORReveal::onTouchBegan(touch);
}

void QORScratch::onTouchMoved(Touch& touch) {
    QORReveal::onTouchMoved(touch);
    const Vec2 point = pointOf(touch);
    // Moves outside the zone are not counted, and the count carries over between touches: three
    // moves in one and two in the next make a burst.
    if (isInZone(point) && ++movesSinceBurst == movesPerBurst) {
        movesSinceBurst = 0;
        throwBurst(point, QORManager::sharedQORManager()->isIpad() ? 1 : 0.5f);
    }
    moveEraser(point);
}

void QORScratch::onTouchEnded(Touch& touch) {
    QORReveal::onTouchEnded(touch);
    touching = false;
}

void QORScratch::moveEraser(Vec2 point) {
    if (eraser)
        eraser->setPosition(point);
}
