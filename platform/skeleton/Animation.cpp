#include "skeleton/Animation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// One coordinate of the cubic from 0 to 1 with the given control values.
float bezier(float first, float second, float t) {
    const float rest = 1 - t;
    return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

std::size_t keysReached(const std::vector<float>& times, float time) {
    return static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
}

float blend(float from, float to, float share, bool isAngle) {
    return from + share * (isAngle ? std::remainder(to - from, 360.f) : to - from);
}

void applyNumbers(const NumberTimeline& timeline, std::vector<float>& numbers, float time, float weight) {
    const std::size_t reached = keysReached(timeline.times, time);
    if (reached == 0)
        return;
    const std::size_t key = reached - 1;
    const std::size_t next = std::min(reached, timeline.times.size() - 1);
    const float span = timeline.times[next] - timeline.times[key];
    const float share = next == key ? 0 : timeline.curves[key].progress((time - timeline.times[key]) / span);

    const std::size_t width = timeline.width;
    for (std::size_t i = 0; i < width; ++i) {
        const float keyed =
            blend(timeline.values[key * width + i], timeline.values[next * width + i], share, timeline.isAngle);
        float& channel = numbers[timeline.firstChannel + i];
        channel = weight < 1 ? blend(channel, keyed, weight, timeline.isAngle) : keyed;
    }
}

void applyChoices(const ChoiceTimeline& timeline, std::vector<std::size_t>& choices, float time) {
    if (const std::size_t reached = keysReached(timeline.times, time))
        std::copy_n(timeline.values.data() + (reached - 1) * timeline.width, timeline.width,
                    choices.data() + timeline.firstChannel);
}

} // namespace

float Curve::progress(float elapsed) const {
    if (shape == Shape::Stepped)
        return 0;
    if (shape == Shape::Linear || elapsed == 0)
        return elapsed;

    // The curve's x only rises, so halving finds the parameter at which it equals the elapsed share.
    float t = 0.5f;
    for (float stride = 0.25f; stride > 1e-5f; stride /= 2)
        t += bezier(x1, x2, t) < elapsed ? stride : -stride;
    return bezier(y1, y2, t);
}

void Animation::apply(Channels& channels, float time, float weight) const {
    for (const NumberTimeline& timeline : numbers)
        applyNumbers(timeline, channels.numbers, time, weight);
    for (const ChoiceTimeline& timeline : choices)
        applyChoices(timeline, channels.choices, time);
}

} // namespace engine
