/*
 * Opens a resting caterpillar into a second resting loop, either at a tap or when its page calls.
 * Both ways meet in open(), which differs only in speed.
 */
#include "Views/p38/View_grayfallow_P38_cater_demog.h"

using namespace engine;

bool View_grayfallow_P38_cater_demog::init() {
    if (!ElementView::init())
        return false;
    openingSound = loadSound("fx_greyfallow_p38_demogorgon");
    return true;
}

void View_grayfallow_P38_cater_demog::onEnter() {
    ElementView::onEnter();
    sketchbook = name() == "sketchbook";
    loadSkeleton("spine_grevel_p38_cater_demog");
    spine->loop(0, "repose");
    spine->setMix("repose", "open", 0.3s);
    spine->setMixBothWays("open", "repose2", 0.3s);
}

bool View_grayfallow_P38_cater_demog::onTouchBegan(Touch& touch) {
    // The name is checked first, so in the sketchbook a touch never uses up the ready flag.
    if (!sketchbook && hitsSkeleton(touch) && takeReady()) {
        open(5);
    }
    return true;
}

void View_grayfallow_P38_cater_demog::sketchbookAnimate() {
    open(0.8f);
}

// The opening runs at its own speed, its rest at the usual one.
void View_grayfallow_P38_cater_demog::open(float timeScale) {
    playSound(openingSound);
    spine->setTimeScale(timeScale);
    // The time scale holds for the whole skeleton, so it must go back to 1 or "repose2" would keep
    // the opening's speed. At 5 a 1 s opening lasts 0.2 s, at 0.8 it lasts 1.25 s.
    spine->play(0, "open").onEnd([this] { spine->setTimeScale(1); });
    spine->queueLoop(0, "repose2");
}
