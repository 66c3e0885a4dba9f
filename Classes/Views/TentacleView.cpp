#include "Views/TentacleView.h"

using namespace engine;

void TentacleView::onEnter() {
    TiltSceneView::onEnter();
    tapSound = audio().loadFX("fx_greyfallow_p29_plant_2");
}

bool TentacleView::onTouchBegan(Touch& touch) {
    const std::string zone = zoneAt(touch);
    if (zone == "hit_right")
        tap(right);
    else if (zone == "hit_left")
        tap(left);
    return true;
}

void TentacleView::tap(Arm& arm) {
    const bool first = arm.firstReady;
    if (!first && !arm.laterReady)
        return;
    audio().playFX(tapSound);
    (first ? arm.firstReady : arm.laterReady) = false;
    spine->play(arm.track, fmt::format("tap{}_{}", first ? 1 : 2, arm.side)).onEnd([&arm] { arm.laterReady = true; });
    spine->queueLoop(arm.track, fmt::format("repose_{}", arm.side));
}
