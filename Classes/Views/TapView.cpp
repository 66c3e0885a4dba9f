/*
 * Drives a skeleton from one row of settings. Entering loads the sound and the skeleton, then
 * starts the idles and sets the mixes. A hit on a ready view plays the next tap with the rest
 * queued behind it, and the end of that tap re-arms the view if the row allows it.
 */
#include "Views/TapView.h"

#include <fmt/core.h>

using namespace engine;

std::string TapView::named(std::string_view pattern) const {
    return fmt::format(fmt::runtime(pattern), name());
}

std::string TapView::skeletonName() const {
    return named(row.skeleton);
}

void TapView::onEnter() {
    ElementView::onEnter();
    if (!row.sound.empty())
        sound = loadSound(named(row.sound));
    loadSkeleton(skeletonName());
    // Row order matters: a queued idle goes behind whatever an earlier row put on the same track.
    for (const Idle& idle : row.idle)
        idle.queued ? spine->queue(idle.track, idle.animation, idle.loops)
                    : spine->play(idle.track, idle.animation, idle.loops);
    for (const Mix& mix : row.mixes)
        mix.bothWays ? spine->setMixBothWays(mix.from, mix.to, mix.duration)
                     : spine->setMix(mix.from, mix.to, mix.duration);
}

bool TapView::isHit(const Touch& touch) const {
    switch (row.hitTest) {
    case HitTest::Skeleton:
        return hitsSkeleton(touch);
    case HitTest::TouchChild:
        return hits(find("touch"), touch);
    case HitTest::TouchChildOrSkeleton:
        return hitsChildOrSkeleton("touch", touch);
    case HitTest::Anywhere:
        return true;
    }
    return false;
}

bool TapView::onTouchBegan(Touch& touch) {
    // The hit test must come first, since takeReady disarms the view and a miss would otherwise
    // use up the tap.
    if (!isHit(touch) || !takeReady())
        return true;
    playSound(sound);
    const TrackEntry tap = spine->play(0, nextTap(), row.tapLoops);
    if (!row.rest.empty())
        spine->queueLoop(0, row.rest);
    if (row.rearms)
        rearmAtEnd(tap);
    onTapped();
    return true;
}
