#include "Widgets/Ghosting.h"

#include "Utils/QORSpine.h"
#include "actions/Actions.h"
#include "base/Log.h"

using namespace engine;

bool Ghosting::init() {
    if (!source)
        log("A ghost trail needs a skeleton");
    return source != nullptr;
}

void Ghosting::onEnter() {
    Node::onEnter();
    createGhost();
}

void Ghosting::createGhost() {
    if (!active || !isOnStage() || !parent() || !source->isOnStage() || !source->parent())
        return;
    Skeleton* ghost = QORSpine::loadSpineNamed(source->parent()->name());
    if (!ghost)
        return;
    for (const int track : {2, 1})
        if (const TrackEntry playing = source->current(track))
            ghost->loop(track, playing.animationName()).setTime(playing.time()).setTimeScale(0);

    parent()->addChild(ghost);
    ghost->setOpacity(20);
    ghost->setBlend(blending::additive);
    // The ghost holds the trail, so the next one can still be asked for; the trail decides whether to make it.
    ghost->run(sequence(delay(0.02s), together(fadeOut(2s), call([trail = Ref(this)] { trail->createGhost(); })),
                        removeSelf()));
}
