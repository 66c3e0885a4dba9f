#include "scene/Director.h"

#include "base/Log.h"
#include "base/MainThread.h"

namespace engine {
namespace {

void retire(Scene* scene) {
    if (!scene)
        return;
    holdUntilFrameEnd(scene);
    scene->onExit();
    scene->stopSubtree();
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

    if (current) {
        current->elapsed += Seconds(dt);
        if (next.scene || current->elapsed + timeTolerance >= current->duration())
            finishTransition();
    }
    if (next.scene)
        beginReplacement();
    releaseFrameHolds();
}

void Director::beginReplacement() {
    const Replacement replacement = std::exchange(next, {});
    const Ref<Scene> leaving = running;
    if (leaving)
        leaving->onExitTransitionStarted();

    current = leaving ? replacement.transition : nullptr;
    if (current) {
        current->from = leaving;
        current->to = replacement.scene;
    } else {
        retire(leaving);
    }

    running = replacement.scene;
    started = true;
    sceneEntering.send(*running);
    if (current)
        trace("transition", "{} {}", current->kind(), current->duration().count());
    running->onEnter();
    if (!current)
        running->onEnterTransitionFinished();
}

void Director::finishTransition() {
    const Ref<Transition> finished = std::exchange(current, nullptr);
    retire(finished->from);
    running->onEnterTransitionFinished();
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
    releaseFrameHolds();
}

} // namespace engine
