/*
 * Each host event takes one snapshot of the listeners and goes through it twice: first finger by
 * finger through deliver, then once more to hand the touches left over to the allAtOnce handlers
 * together. `fixed` stays sorted by priority, and `fingers` holds an entry for each finger that is
 * down, with the listeners that claimed it at its start. track comes before deliver, because it
 * updates the touch that the handlers read. During a transition the snapshot is empty, but fingers
 * are still tracked.
 */
#include "input/TouchDispatcher.h"

#include "scene/Director.h"

namespace engine {

TouchDispatcher& TouchDispatcher::instance() {
    static auto& dispatcher = *new TouchDispatcher;
    return dispatcher;
}

Subscription TouchDispatcher::listen(TouchHandlers handlers, int priority) {
    const auto listener = makeRef<TouchListener>(std::move(handlers));
    // Zero marks a listener that was removed or belongs to a node, so a 0 passed here becomes 1.
    listener->priority = priority != 0 ? priority : 1;
    // Equal priorities keep the order of their calls: a new 2 among -1, 2, 5 goes between 2 and 5.
    const auto later = std::ranges::upper_bound(fixed, listener->priority, {}, [](auto& l) { return l->priority; });
    fixed.insert(later, listener);

    return {listener.get(), [this](TouchListener* leaving) {
                // A dispatch under way may still hold this listener in its snapshot; the 0 makes
                // isListening skip it there.
                leaving->priority = 0;
                std::erase(fixed, leaving);
            }};
}

bool TouchDispatcher::isListening(const TouchListener& listener) {
    return listener.priority != 0 || (listener.node && listener.node->isActive());
}

TouchDispatcher::Listeners TouchDispatcher::listenersInOrder() const {
    const Director& director = Director::instance();
    if (director.isInTransition())
        return {};

    const auto late = std::ranges::find_if(fixed, [](auto& listener) { return listener->priority > 0; });
    Listeners listeners(fixed.begin(), late);
    if (Scene* scene = director.runningScene())
        scene->collectListeners(listeners);
    listeners.insert(listeners.end(), late, fixed.end());
    return listeners;
}

std::shared_ptr<TouchDispatcher::Finger> TouchDispatcher::track(TouchPhase phase, const Contact& contact) {
    const auto known = std::ranges::find(fingers, contact.finger, [](auto& down) { return down->touch->finger(); });
    if (phase == TouchPhase::Began) {
        if (known != fingers.end())
            return nullptr;
        return fingers.emplace_back(new Finger{makeRef<Touch>(contact.finger, contact.location), {}});
    }
    if (known == fingers.end())
        return nullptr;

    // A copy, since the erase below would otherwise destroy the finger that deliver still needs.
    auto finger = *known;
    Touch& touch = *finger->touch;
    // An end where the finger already was keeps the last step: from 0 to 4, an end at 4 leaves a
    // delta of 4, while a move to 4 makes it 0.
    if (phase == TouchPhase::Moved || contact.location != touch.current)
        touch.previous = std::exchange(touch.current, contact.location);
    if (phase != TouchPhase::Moved) {
        touch.down = false;
        fingers.erase(known);
    }
    return finger;
}

/// Returns whether the touch got past every listener.
bool TouchDispatcher::deliver(TouchPhase phase, Finger& finger, const Listeners& listeners) {
    Touch& touch = *finger.touch;
    touch.stopped = false;
    for (TouchListener* listener : listeners) {
        if (!isListening(*listener))
            continue;
        // The handler may remove the node from the scene; this keeps it alive until the handler
        // has returned.
        const Ref<Node> held = listener->node;
        const TouchHandlers& handlers = listener->handlers;

        bool claims = false;
        if (phase == TouchPhase::Began) {
            claims = handlers.began && handlers.began(touch);
            if (claims)
                finger.claimants.emplace_back(listener);
        } else {
            claims = std::ranges::count(finger.claimants, listener, &Ref<TouchListener>::get) > 0;
            const auto& handler = phase == TouchPhase::Moved   ? handlers.moved
                                  : phase == TouchPhase::Ended ? handlers.ended
                                                               : handlers.cancelled;
            if (claims && handler)
                handler(touch);
        }
        // Stopping works without a claim, swallowing only with one.
        if (touch.stopped || (claims && handlers.swallows))
            return false;
    }
    return true;
}

void TouchDispatcher::dispatch(TouchPhase phase, std::span<const Contact> contacts) {
    const Listeners listeners = listenersInOrder();
    std::vector<Touch*> unswallowed;
    for (const Contact& contact : contacts) {
        if (const auto finger = track(phase, contact)) {
            // `unswallowed` holds plain pointers, and an ended finger leaves `fingers` in track,
            // so something else must keep its touch alive.
            holdUntilFrameEnd(finger->touch);
            if (deliver(phase, *finger, listeners))
                unswallowed.push_back(finger->touch);
        }
    }

    for (TouchListener* listener : listeners) {
        if (listener->handlers.allAtOnce && !unswallowed.empty() && isListening(*listener)) {
            const Ref<Node> held = listener->node;
            listener->handlers.allAtOnce(phase, unswallowed);
            std::erase_if(unswallowed, [](const Touch* touch) { return touch->stopped; });
        }
    }
}

void TouchDispatcher::dispatch(TouchPhase phase, int finger, Vec2 location) {
    const Contact contact{finger, location};
    dispatch(phase, {&contact, 1});
}

} // namespace engine
