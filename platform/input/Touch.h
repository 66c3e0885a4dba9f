#pragma once

#include "base/Geometry.h"
#include "base/Object.h"

namespace engine {

/// One finger, the same object from its start to its end. Locations are design points in world space.
class Touch : public Object {
public:
    Touch(int finger, Vec2 location) : number(finger), start(location), previous(location), current(location) {}

    int finger() const { return number; }
    Vec2 location() const { return current; }
    Vec2 startLocation() const { return start; }
    Vec2 previousLocation() const { return previous; }

    /// The last step. It stays while the finger rests.
    Vec2 delta() const { return current - previous; }

    /// False once it has ended or been cancelled, also for a holder that was not told: an earlier listener may have
    /// stopped the event, or it came during a transition.
    bool isDown() const { return down; }

    /// Keeps the event in hand from the listeners that have not heard it yet.
    void stopPropagation() { stopped = true; }

private:
    friend class TouchDispatcher;

    int number;
    Vec2 start;
    Vec2 previous;
    Vec2 current;
    bool stopped = false;
    bool down = true;
};

} // namespace engine
