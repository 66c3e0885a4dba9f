#pragma once

#include "base/Event.h"
#include "input/TouchListener.h"

#include <vector>

namespace engine {

/// Hands the host's touches to the listeners: fixed priorities below 0, the running scene's from the front-most node
/// down, then fixed priorities above 0. Nobody hears anything during a transition.
class TouchDispatcher {
public:
    struct Contact {
        int finger;
        Vec2 location; ///< In design points.
    };

    static TouchDispatcher& instance();

    /// A listener that belongs to no node, so pausing does not reach it. `priority` is not 0.
    [[nodiscard]] Subscription listen(TouchHandlers handlers, int priority);

    /// One event from the host. A move, end or cancel of a finger that is not down is ignored, and so is a second
    /// start of one that is.
    void dispatch(TouchPhase phase, std::span<const Contact> contacts);
    void dispatch(TouchPhase phase, int finger, Vec2 location);

private:
    using Listeners = std::vector<Ref<TouchListener>>;

    struct Finger {
        Ref<Touch> touch;
        Listeners claimants;
    };

    static bool isListening(const TouchListener& listener);
    static bool deliver(TouchPhase phase, Finger& finger, const Listeners& listeners);

    Listeners listenersInOrder() const;
    std::shared_ptr<Finger> track(TouchPhase phase, const Contact& contact);

    Listeners fixed;
    std::vector<std::shared_ptr<Finger>> fingers;
};

} // namespace engine
