/*
 * Starts a window view that answers a held finger and pins its smoke to a bone each frame, once
 * onEnter has fetched both.
 */
#include "Views/p69/View_greyfallow_P69_window.h"

using namespace engine;

void View_greyfallow_P69_window::onEnter() {
    ScrubView::onEnter();
    spine->loop(0, "repose");
    spine->play(1, "start");
    spine->setMixBothWays("start", "tap", 0.3s);
    smoke = require<ParticleSystem>("smoke");
    smoke->prewarm(200, 0.2s);
    // One above the skeleton, so the smoke draws in front.
    smoke->setZ(spine->z() + 1);
    smokeBone = spine->bone("NULL_well");
}

void View_greyfallow_P69_window::update(float dt) {
    ScrubView::update(dt);
    if (smoke)
        smoke->setPosition(smokeBone.worldPosition() + Vec2{0, 40});
}
