#pragma once

#include "base/Time.h"

/// The unsteady brightness of a flame: it eases from one random brightness to the next over a random period.
class QORCracklingLight {
public:
    /// Starts anew, with a ramp from the least to the greatest brightness.
    void setup(engine::Seconds minPeriod, engine::Seconds maxPeriod, float minBrightness, float maxBrightness);
    void firePlace() { setup(0.2s, 0.45s, 1.2f, 1.7f); }

    /// Returns this frame's brightness.
    float update(float dt);

    /// These act from the next ramp on.
    void setMinPeriod(engine::Seconds value) { shortest = value; }
    void setMaxPeriod(engine::Seconds value) { longest = value; }
    void setMinBrightness(float value) { dimmest = value; }
    void setMaxBrightness(float value) { brightest = value; }

    static float lerp(float a, float b, float t) { return (b - a) * t + a; }

private:
    engine::Seconds shortest{};
    engine::Seconds longest{};
    float dimmest = 0;
    float brightest = 0;

    engine::Seconds period{};
    engine::Seconds timer{};
    float fromBrightness = 0;
    float toBrightness = 0;
};
