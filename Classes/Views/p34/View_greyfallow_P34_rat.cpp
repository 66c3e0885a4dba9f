/*
 * Keeps plants glowing and moving on tracks 2 and 1 while the rat on track 0 can be sent off with
 * a sound and a vibration.
 */
#include "Views/p34/View_greyfallow_P34_rat.h"

#include "device/Device.h"

using namespace engine;

bool View_greyfallow_P34_rat::init() {
    if (!ElementView::init())
        return false;
    tapSound = loadSound("fx_greyfallow_p34_tap");
    return true;
}

void View_greyfallow_P34_rat::onEnter() {
    ElementView::onEnter();
    loadSkeleton("spine_grevel_p34_plants_rat");
    spine->loop(2, "glow_plants");
    spine->loop(1, "repose_plants");
    spine->loop(0, "repose_rat");
}

void View_greyfallow_P34_rat::animate() {
    if (!takeReady())
        return;
    device::vibrate(0.5s);
    playSound(tapSound);
    spine->play(0, "rat_move");
    // "rat_end" is queued without a loop, so the rat does not go back to "repose_rat".
    spine->queue(0, "rat_end");
}
