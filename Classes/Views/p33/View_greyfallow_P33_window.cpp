/*
 * Turns a held finger into a pose, a dragged bone and a music level. The skeleton plays on three
 * tracks: a constant shake on 0, the window on 1 and the girl on 2. The held flag joins the parts:
 * a touch in the zone sets it, moves count only while it is set, and update reads it each frame to
 * raise or lower the level.
 */
#include "Views/p33/View_greyfallow_P33_window.h"

using namespace engine;

void View_greyfallow_P33_window::onEnter() {
    ElementView::onEnter();
    loadSkeleton("spine_grevel_p33_window");
    dragBone = spine->bone("NULL");
    touchZone = require("touch_zone");

    spine->loop(0, "shake");
    spine->play(1, "start");
    spine->loop(2, "wenna_start");
    spine->setMixBothWays("start", "tap", 2s);
    spine->setMixBothWays("tap", "repose", 0.2s);
    spine->setMix("repose", "start", 2s);
    spine->setMix("wenna_start", "wenna_tap", 0.3s);
    spine->setMix("wenna_tap", "wenna_repose", 0.6s);
    spine->setMix("wenna_tap", "wenna_start", 0.6s);
    spine->setMixBothWays("wenna_repose", "wenna_start", 0.6s);
    cue("tap33", 0);
}

void View_greyfallow_P33_window::update(float dt) {
    // The level climbs from 0 to 1 in 2 s and falls back in 3 s. A hold of 1 s reaches 0.5, which
    // sends a cue of 5 and takes 1.5 s to fade.
    holdLevel = std::clamp(holdLevel + (held ? dt / 2 : -dt / 3), 0.f, 1.f);
    cue("tap33", 10 * holdLevel);
}

bool View_greyfallow_P33_window::onTouchBegan(Touch& touch) {
    // While one touch is held a further one starts nothing, so the reaction is not restarted.
    if (!held && hits(touchZone, touch)) {
        held = true;
        spine->play(2, "wenna_tap");
        spine->queueLoop(2, "wenna_repose");
        spine->play(1, "tap");
        spine->queueLoop(1, "repose");
        dragBone.setPosition(locationOf(touch));
    }
    return true;
}

// Outside the zone the bone follows sideways only.
void View_greyfallow_P33_window::onTouchMoved(Touch& touch) {
    if (!held)
        return;
    const Vec2 finger = locationOf(touch);
    dragBone.setPosition({finger.x, hits(touchZone, touch) ? finger.y : dragBone.position().y});
}

void View_greyfallow_P33_window::onTouchEnded(Touch&) {
    if (!held)
        return;
    // From here update lowers the level gradually; the music is not cut off.
    held = false;
    spine->loop(2, "wenna_start");
    spine->play(1, "start");
}
