#pragma once

#include "actions/Action.h"
#include "base/Geometry.h"

/// From `min` up to, but not including, `max`.
float fgRangeRand(float min, float max);

/// Jitters its target around its own position, which other actions may move meanwhile, and puts it back on stopping.
/// It moves the target as soon as it runs: its first step comes with the next frame, and a shake of one frame would
/// otherwise end in that step unseen.
class FShake : public engine::IntervalAction {
public:
    static engine::Step actionWithDuration(engine::Seconds duration, float strength);
    static engine::Step actionWithDuration(engine::Seconds duration, float strengthX, float strengthY);

    FShake(engine::Seconds duration, engine::Vec2 maxOffset) : IntervalAction(duration), strength(maxOffset) {}

    /// A shake of the same length and strength that has not run.
    engine::Step clone() const { return actionWithDuration(duration(), strength.x, strength.y); }

private:
    void onStart() override;
    void onStep(float fraction) override;
    void onStop() override;
    void displace(engine::Vec2 newOffset);

    engine::Vec2 strength;
    engine::Vec2 offset;
};
