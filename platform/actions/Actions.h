#pragma once

#include "actions/Action.h"
#include "base/Color.h"
#include "base/Geometry.h"

#include <functional>
#include <vector>

namespace engine {

// An action reads its start value when it starts, and starting one never cancels another.

/// Moves add their increments to the current position, so several moves and shakes of one node sum.
Step moveBy(Seconds duration, Vec2 distance);
Step moveTo(Seconds duration, Vec2 position);
Step scaleTo(Seconds duration, float scale);
Step scaleTo(Seconds duration, Vec2 scale);
Step scaleBy(Seconds duration, float factor);
/// Takes the short way round.
Step rotateTo(Seconds duration, float degrees);
Step rotateBy(Seconds duration, float degrees);
Step fadeTo(Seconds duration, int opacity);
Step fadeIn(Seconds duration);
Step fadeOut(Seconds duration);
Step tintTo(Seconds duration, Color color);

/// A negative delay counts as none.
Step delay(Seconds duration);
Step call(std::function<void()> callback);
/// A delay, then a call.
Step after(Seconds duration, std::function<void()> callback);
Step placeAt(Vec2 position);
Step removeSelf();

/// One after the other. Left-over frame time carries on, and every call runs once however long the frame.
Step sequence(std::vector<Step> members);
/// Side by side, for as long as the longest lasts.
Step together(std::vector<Step> members);
Step repeat(const Step& step, int times);
Ref<Action> repeatForever(Step step);

template <std::convertible_to<Step>... Members>
Step sequence(Members&&... members) {
    return sequence(std::vector<Step>{std::forward<Members>(members)...});
}

template <std::convertible_to<Step>... Members>
Step together(Members&&... members) {
    return together(std::vector<Step>{std::forward<Members>(members)...});
}

Step sineIn(Step step);
Step sineOut(Step step);
Step sineInOut(Step step);
/// t to the power of `rate`.
Step easeIn(Step step, float rate);
/// The ease-in over the first half, and its mirror image over the second.
Step easeInOut(Step step, float rate);

} // namespace engine
