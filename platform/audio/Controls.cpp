/*
 * Works out the gain at a clock time and when the next scheduled change is due.
 */
#include "audio/Controls.h"

namespace engine::audio {

float Controls::gainAt(Clock clock) const {
    if (fadePoints.empty())
        return volume;
    // The next point lies strictly after the clock, so the division below is never by zero.
    // Between level 1 at 100 and 0 at 200, clock 150 gives half the volume.
    const auto next = fadePoints.upper_bound(clock);
    if (next == fadePoints.begin())
        return volume * next->second;
    const auto& [start, level] = *std::prev(next);
    if (next == fadePoints.end())
        return volume * level;
    const float progress = static_cast<float>(clock - start) / static_cast<float>(next->first - start);
    return volume * std::lerp(level, next->second, progress);
}

Clock Controls::nextChangeAfter(Clock clock) const {
    const auto point = fadePoints.upper_bound(clock);
    Clock next = point == fadePoints.end() ? never : point->first;
    for (const Clock moment : {startsAt, endsAt})
        if (moment > clock)
            next = std::min(next, moment);
    return next;
}

} // namespace engine::audio
