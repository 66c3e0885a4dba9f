#pragma once

#include "input/Touch.h"

#include <functional>
#include <span>

namespace engine {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// What a listener does. There is no hit or visibility test but the one that `began` makes.
struct TouchHandlers {
    /// Returns whether it claims the touch; only then do the other three hear of it.
    std::function<bool(Touch&)> began;
    std::function<void(Touch&)> moved;
    std::function<void(Touch&)> ended;
    std::function<void(Touch&)> cancelled;

    /// A claimed touch is kept from later listeners.
    bool swallows = false;

    /// Hears, unasked and after all one-by-one handlers, the touches of each event that nobody swallowed or stopped.
    std::function<void(TouchPhase, std::span<Touch* const>)> allAtOnce;
};

/// Made by Node::listen or TouchDispatcher::listen.
class TouchListener : public Object {
public:
    explicit TouchListener(TouchHandlers bound) : handlers(std::move(bound)) {}

    TouchHandlers handlers;

private:
    friend class Node;
    friend class TouchDispatcher;

    Node* node = nullptr;
    int priority = 0; ///< Fixed priorities are never 0.
};

} // namespace engine
