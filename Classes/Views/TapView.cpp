#include "Views/TapView.h"

using namespace engine;

namespace {

bool namesTheNode(std::string_view pattern) {
    return pattern.find("{}") != std::string_view::npos;
}

} // namespace

bool TapView::init() {
    if (!ElementView::init())
        return false;
    if (!row.sound.empty() && !namesTheNode(row.sound))
        tapSound = loadSound(row.sound);
    return true;
}

void TapView::onEnter() {
    ElementView::onEnter();
    if (namesTheNode(row.sound))
        tapSound = loadSound(fmt::format(fmt::runtime(row.sound), name()));
    loadSkeleton(skeletonName());
    for (const Loop& loop : row.loops)
        spine->play(loop.track, loop.animation, loop.loops);
    for (const Loop& loop : row.queued)
        spine->queue(loop.track, loop.animation, loop.loops);
    for (const Mix& mix : row.mixes)
        spine->setMix(mix.from, mix.to, mix.duration);
}

bool TapView::accepts(Touch& touch) const {
    switch (row.hitBox) {
    case HitBox::Skeleton:
        return hitsSkeleton(touch);
    case HitBox::TouchChild:
        return hits(find("touch"), touch);
    case HitBox::TouchChildOrSkeleton:
        return hitsChildOrSkeleton("touch", touch);
    case HitBox::Anywhere:
        return true;
    }
    return false;
}

bool TapView::onTouchBegan(Touch& touch) {
    if (!accepts(touch) || !takeReady())
        return true;
    playSound(tapSound);
    const TrackEntry tap = spine->play(0, nextTap(), row.tapLoops);
    if (!row.rest.empty())
        spine->queueLoop(0, row.rest);
    if (row.rearm == Rearm::WhenRestTakesOver)
        rearmAtEnd(tap);
    onTapped();
    return true;
}
