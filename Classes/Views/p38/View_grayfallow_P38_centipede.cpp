/*
 * Layers ants, legs and body on three tracks, so that "tap" replaces only the body's animation on
 * track 2 while the others run on.
 */
#include "Views/p38/View_grayfallow_P38_centipede.h"

using namespace engine;

bool View_grayfallow_P38_centipede::init() {
    if (!ElementView::init())
        return false;
    touchSound = loadSound("fx_greyfallow_p38_centipede");
    actSound = loadSound("fx_greyfallow_p34_tap");
    return true;
}

void View_grayfallow_P38_centipede::onEnter() {
    ElementView::onEnter();
    loadSkeleton("spine_grevel_p38_centipede");
    cover = name() == "centipedeCover";
    spine->loop(2, "start");
    spine->loop(1, "legs");
    spine->loop(0, "ants");
    spine->setTimeScale(cover ? 3.0f : 1.5f);
}

bool View_grayfallow_P38_centipede::onTouchBegan(Touch& touch) {
    if (!cover && hits(find("boundingBox"), touch) && takeReady()) {
        playSound(touchSound);
        // The view is ready again only when the animation ends, so taps during it are ignored.
        rearmAtEnd(spine->play(2, "tap"));
    }
    return true;
}

void View_grayfallow_P38_centipede::animate() {
    // This path does not ask the ready flag: each call starts "tap" again.
    spine->play(2, "tap");
    playSound(actSound);
}
