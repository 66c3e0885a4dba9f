/*
 * Turns one tap into the burst and the reactions around it, reaching the particles and the meteor
 * by name through the parent node.
 */
#include "Views/p14/View_greyfallow_P14_globule.h"

using namespace engine;

void View_greyfallow_P14_globule::onEnter() {
    ElementView::onEnter();
    loadSkeleton("spine_grevel_p14_globule");
    spine->loop(0, "color");
    // Stopped on entry, so that nothing flies until the tap restarts them.
    explosion = parent()->require<ParticleSystem>("explode_part");
    explosion->stop();
    puff = parent()->require<ParticleSystem>("puff_part");
    puff->stop();
}

bool View_greyfallow_P14_globule::onTouchBegan(Touch& touch) {
    // The hit test comes first, so a touch beside the globule does not use up the burst.
    if (!hitsSkeleton(touch) || !takeReady())
        return true;
    playSound(burst);
    spine->play(0, "tap_explode");
    spine->queueLoop(0, "repose");
    explosion->restart();
    puff->restart();
    parent()->require<ParticleSystem>("steam_part")->stop();
    parent()->require<View_greyfallow_P14_meteor>("meteor")->turnOff();
    return true;
}
