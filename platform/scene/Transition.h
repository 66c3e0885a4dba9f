#pragma once

#include "scene/Scene.h"

namespace engine {

/// Draws the change from one scene to the next. The director keeps the time and runs the scenes' hooks; a transition
/// only overrides `draw`, and moves neither scene.
class Transition : public Node {
public:
    explicit Transition(Seconds duration) : length(duration) {}

    /// Its name in the trace.
    virtual std::string_view kind() const = 0;

    Seconds duration() const { return length; }

protected:
    /// From 0 to 1.
    float progress() const { return length > 0s ? std::min(static_cast<float>(elapsed / length), 1.0f) : 1; }

    Scene& outgoing() const { return *from; }
    Scene& incoming() const { return *to; }

private:
    friend class Director;

    Seconds length;
    std::chrono::duration<double> elapsed{};
    Ref<Scene> from;
    Ref<Scene> to;
};

} // namespace engine
