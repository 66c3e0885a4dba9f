/*
 * Answers touches with two reactions guarded by two flags. The first plays on track 1 over the
 * resting loop and arms the second when it ends; the second takes over track 0, rearms itself at
 * its end and queues the rest again.
 */
#include "Views/p37/View_greyfallow_P37_wenna.h"

using namespace engine;

bool View_greyfallow_P37_wenna::init() {
    if (!ElementView::init())
        return false;
    tap1Sound = loadSound("fx_greyfallow_p37_wenna_tap1");
    tap2Sound = loadSound("fx_greyfallow_p37_wenna_tap2");
    return true;
}

void View_greyfallow_P37_wenna::onEnter() {
    ElementView::onEnter();
    rest();
}

void View_greyfallow_P37_wenna::resetAnimationIphone() {
    rest();
    // Both flags are set, but onTouchBegan asks tap1Ready first, so the next hit plays "tap1".
    tap1Ready = tap2Ready = true;
}

void View_greyfallow_P37_wenna::rest() {
    loadSkeleton("spine_grevel_p37_wenna");
    spine->loop(0, "repose");
    spine->setMixBothWays("repose", "tap2", 0.3s);
}

bool View_greyfallow_P37_wenna::onTouchBegan(Touch& touch) {
    if (!hits(spine, touch))
        return true;
    if (tap1Ready) {
        tap1Ready = false;
        playSound(tap1Sound);
        spine->play(1, "tap1").onEnd([this] { tap2Ready = true; });
    } else if (tap2Ready) {
        tap2Ready = false;
        playSound(tap2Sound);
        spine->play(0, "tap2").onEnd([this] { tap2Ready = true; });
        spine->queueLoop(0, "repose");
    }
    return true;
}
