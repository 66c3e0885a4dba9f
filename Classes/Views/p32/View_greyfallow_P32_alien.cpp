/*
 * Plays two reactions in a fixed order on track 0, with both settling into the "repose2" loop. Two
 * flags keep the order: wake() clears firstReady and arms secondReady, and the eating step clears
 * secondReady in turn. Nothing here sets firstReady again, so the sequence runs once in the view's
 * life.
 */
#include "Views/p32/View_greyfallow_P32_alien.h"

using namespace engine;

void View_greyfallow_P32_alien::onEnter() {
    alienSound = loadSound("fx_greyfallow_p32_alien");
    eatingSound = loadSound("fx_greyfallow_p32_alien_eat");
    TiltSceneView::onEnter();
    if (!isTablet())
        run(after(4s, [this] {
            // A touch may have woken it within the 4 s; without this check the first reaction
            // would play again.
            if (firstReady)
                wake();
        }));
}

void View_greyfallow_P32_alien::setUpScene() {
    spine->setMix("tap", "repose2", 0.3s);
    spine->setMix("tap_eat", "repose2", 0.6s);
    spine->setMix("repose", "tap", 0.3s);
}

bool View_greyfallow_P32_alien::onTouchBegan(Touch& touch) {
    const bool inside = hits(spine, touch);
    // Off a tablet a touch needs no hit to wake it, but the eating step below needs one on every
    // device.
    if (firstReady && (inside || !isTablet())) {
        wake();
    } else if (secondReady && inside) {
        secondReady = false;
        spine->play(0, "tap_eat");
        spine->queueLoop(0, "repose2");
        if (parent())
            if (auto* caterpillar = parent()->find<View_greyfallow_P32_cater_alien>("cater_alien"))
                caterpillar->animate();
        playSound(eatingSound);
    }
    return true;
}

void View_greyfallow_P32_alien::wake() {
    firstReady = false;
    secondReady = true;
    spine->play(0, "tap");
    spine->queueLoop(0, "repose2");
    playSound(alienSound);
}
