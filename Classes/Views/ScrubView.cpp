#include "Views/ScrubView.h"

using namespace engine;

void ScrubView::onEnter() {
    ElementView::onEnter();
    loadSkeleton(row.skeleton);
}

void ScrubView::tell(float value) const {
    if (!row.parameter.empty())
        cue(row.parameter, value);
}

bool ScrubView::onTouchBegan(Touch&) {
    if (!hasSkeleton())
        return true;
    released = false;
    // During a rewind the same entry plays forward again from where it is.
    if (!tracked || tracked.time() == 0s) {
        tracked = spine->play(row.track, "tap");
        tell(1);
    }
    return true;
}

void ScrubView::onTouchEnded(Touch&) {
    if (released || !hasSkeleton())
        return;
    released = true;
    tracked = spine->play(row.track, "tap");
    tracked.setTime(savedTime);
    tell(0);
}

void ScrubView::update(float dt) {
    if (!tracked)
        return;
    if (released && tracked.time() >= 0s) {
        onRewind(dt);
        // The skeleton steps itself forward by dt as well.
        spine->step(Seconds{-2 * dt});
        if (tracked.time() <= 0s) {
            tracked = {};
            spine->play(row.track, "start");
            onRewound();
        }
    } else if (!released) {
        onHold(dt);
        savedTime = tracked.time();
        // Let "tap" run out and hold its last pose.
        if (savedTime > tracked.duration() - 0.2s)
            tracked = {};
    }
}
