/*
 * Sends a touch to the arm whose zone holds it, and gives each arm its own track and flags, so
 * both can move at once.
 */
#include "Views/TentacleView.h"

using namespace engine;

void TentacleView::onEnter() {
    TiltSceneView::onEnter();
    tapSound = loadSound("fx_greyfallow_p29_plant_2");
}

bool TentacleView::onTouchBegan(Touch& touch) {
    const std::string part = partAt(touch);
    if (part == "right")
        tap(right);
    else if (part == "left")
        tap(left);
    return true;
}

void TentacleView::tap(Arm& arm) {
    const bool first = arm.firstReady;
    if (!first && !arm.laterReady)
        return;
    playSound(tapSound);
    (first ? arm.firstReady : arm.laterReady) = false;
    spine->play(arm.track, fmt::format("tap{}_{}", first ? 1 : 2, arm.side)).onEnd([&arm] { arm.laterReady = true; });
    spine->queueLoop(arm.track, fmt::format("repose_{}", arm.side));
}
