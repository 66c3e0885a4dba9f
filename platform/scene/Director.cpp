/*
 * Runs a frame's posted work and agenda, then changes scenes, then releases what has left. A
 * requested scene waits in `next` until a step takes it up, which is the same step if the request
 * came from that frame's work. With a transition the old scene stays until the transition
 * finishes; without one it retires before the new scene enters.
 */
#include "scene/Director.h"

#include "base/Log.h"
#include "base/MainThread.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "render/TexturesAhead.h"

namespace engine {
namespace {

/// True when there was a scene.
bool retire(Scene* scene) {
    if (!scene)
        return false;
    // Held first, so that the scene outlives its own exit even if the last other reference goes on
    // the way.
    holdUntilFrameEnd(scene);
    scene->onExit();
    scene->stopSubtree();
    return true;
}

/// A page's pictures are mostly its own, so they go with it rather than wait in the cache through the next turn.
void releaseFrameHoldsAndPictures(bool sceneRetired) {
    // The holds go first: while a retired scene lives, its textures count more than 1 and
    // removeUnused would keep them.
    releaseFrameHolds();
    if (sceneRetired) {
        TextureCache::instance().removeUnused();
        Renderer::instance().releaseDeletedTextures();
    }
}

} // namespace

Director& Director::instance() {
    static auto& director = *new Director;
    return director;
}

void Director::replaceScene(Scene* scene, Ref<Transition> transition) {
    if (scene && scene != running)
        next = {scene, std::move(transition)};
}

void Director::step(float dt) {
    if (!looping)
        return;
    runPostedWork();
    Agenda::stepAll(dt);

    bool sceneRetired = false;
    bool replaced = false;
    if (current) {
        current->elapsed += Seconds(dt);
        // The tolerance lets a transition of 0.5 s end on the step whose rounded sum falls a hair
        // short, not one step later.
        if (next.scene || current->elapsed + timeTolerance >= current->duration()) {
            sceneRetired = finishTransition();
            replaced = true;
        }
    }
    if (next.scene) {
        sceneRetired |= beginReplacement();
        replaced = true;
    }
    releaseFrameHoldsAndPictures(sceneRetired);
    if (running && !current && !next.scene) {
        if (replaced)
            sceneAtRest.send(*running);
        TexturesAhead::makeSomeAtRest();
    }
}

bool Director::beginReplacement() {
    // Emptied before any scene is told, so that a request made during the calls below is kept for
    // the next step.
    const Replacement replacement = std::exchange(next, {});
    const Ref<Scene> leaving = running;
    if (leaving)
        leaving->onExitTransitionStarted();

    // With no scene to leave, the new one enters at once and its transition is dropped.
    current = leaving ? replacement.transition : nullptr;
    if (current) {
        current->from = leaving;
        current->to = replacement.scene;
    }
    const bool retired = !current && retire(leaving);

    running = replacement.scene;
    started = true;
    sceneEntering.send(*running);
    if (current)
        trace("transition", "{} {}", current->kind(), current->duration().count());
    running->onEnter();
    if (!current)
        running->onEnterTransitionFinished();
    return retired;
}

bool Director::finishTransition() {
    const Ref<Transition> finished = std::exchange(current, nullptr);
    const bool retired = retire(finished->from);
    running->onEnterTransitionFinished();
    return retired;
}

Node* Director::root() const {
    return current ? static_cast<Node*>(current) : running;
}

void Director::end() {
    if (current)
        retire(current->from);
    if (running)
        running->onExitTransitionStarted();
    retire(running);
    started = false;
    current = nullptr;
    running = nullptr;
    next = {};
    // Comes last, since the members cleared above would otherwise keep the scenes alive.
    releaseFrameHolds();
}

} // namespace engine
