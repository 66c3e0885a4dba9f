/*
 * Keeps the wings beating on track 1 while track 0 goes from "start" to whichever act is called
 * for, each with its own sound. The acts need the skeleton that onEnter loads.
 */
#include "Views/p38/View_grayfallow_P38_bug_chasing.h"

using namespace engine;

bool View_grayfallow_P38_bug_chasing::init() {
    if (!ElementView::init())
        return false;
    firstSound = loadSound("fx_greyfallow_p38_bugalien_repose");
    secondSound = loadSound("fx_greyfallow_p38_bugalien_repose2");
    return true;
}

void View_grayfallow_P38_bug_chasing::onEnter() {
    ElementView::onEnter();
    loadSkeleton(fmt::format("spine_grevel_p38_{}", name()));
    spine->loop(1, "wings_fly");
    spine->play(0, "start");
}

bool View_grayfallow_P38_bug_chasing::onTouchBegan(Touch& touch) {
    if (hitsSkeleton(touch))
        ready = false;
    return true;
}

void View_grayfallow_P38_bug_chasing::animateFirstTime() {
    // Nothing is queued after the act, and the wings carry on because they have their own track.
    spine->play(0, "repose");
    playSound(firstSound);
}

void View_grayfallow_P38_bug_chasing::animateSecondTime() {
    spine->play(0, "repose2");
    playSound(secondSound);
}
