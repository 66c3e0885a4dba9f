#pragma once

#include "base/Event.h"
#include "scene/Scene.h"
#include "scene/Transition.h"

#include <atomic>

namespace engine {

/// Runs the frames and holds the scene on stage.
class Director {
public:
    static Director& instance();

    /// Shows `scene` from the end of the current or next step, never inside the call. Of several requests in one
    /// frame the last wins; one made during a transition cuts that transition short.
    void replaceScene(Scene* scene, Ref<Transition> transition = nullptr);

    /// During a transition, the scene that is coming in.
    Scene* runningScene() const { return running; }
    /// Callable from any thread.
    bool hasRunningScene() const { return started; }

    bool isInTransition() const { return current != nullptr; }
    bool isReplacementPending() const { return next.scene != nullptr; }

    /// One frame without its drawing: posted work, actions, timers, per-frame work, scene changes, releases.
    void step(float dt);

    /// What the renderer draws: the transition, the running scene or null.
    Node* root() const;

    Seconds frameInterval() const { return interval; }
    void setFrameInterval(Seconds frameInterval) { interval = frameInterval; }

    /// While the loop is stopped, steps do nothing.
    void stopLoop() { looping = false; }
    void startLoop() { looping = true; }
    bool isLooping() const { return looping; }

    /// Takes the scenes off stage and destroys them. A host calls it while its GL context still exists.
    void end();

    /// Sent just before a scene enters.
    Event<Scene&> sceneEntering;
    /// Sent at the end of the step in which a scene is left alone on stage: its entry transition over, no other
    /// replacement asked for, and the scene it replaced gone with its pictures.
    Event<Scene&> sceneAtRest;

private:
    struct Replacement {
        Ref<Scene> scene;
        Ref<Transition> transition;
    };

    /// Each is true when a scene left the stage.
    bool beginReplacement();
    bool finishTransition();

    Ref<Scene> running;
    Ref<Transition> current;
    Replacement next;
    Seconds interval{1.0f / 60};
    bool looping = true;
    std::atomic<bool> started = false;
};

} // namespace engine
