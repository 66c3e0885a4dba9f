#pragma once

#include "base/Time.h"

#include <algorithm>
#include <cmath>

/// A value that frames move linearly to a target, in the given time whatever the distance.
class QORRamp {
public:
    QORRamp(float from, float to, engine::Seconds duration) : from(from), to(to), value(from), duration(duration) {}

    /// The part of a duration that one frame covers; all of it when the duration is none.
    static float share(float dt, engine::Seconds duration) { return duration > 0s ? dt / duration.count() : 1; }

    float start() const { return from; }
    bool hasArrived() const { return std::abs(value - to) <= 0.001f; }

    /// Returns the new value. The last one is exactly the target.
    float advance(float dt) {
        progress = std::min(progress + share(dt, duration), 1.0f);
        value = std::lerp(from, to, progress);
        return hasArrived() ? to : value;
    }

private:
    float from;
    float to;
    float value;
    float progress = 0;
    engine::Seconds duration;
};
