#pragma once

#include "audio/Id.h"

#include <limits>
#include <map>

namespace engine::audio {

/// What can be set alike on a channel and on a group of channels.
struct Controls {
    static constexpr Clock never = std::numeric_limits<Clock>::max();

    /// The volume times the fade, which is linear between its points and level before and after them.
    float gainAt(Clock clock) const;
    bool holdsStillAt(Clock clock) const { return isPaused || clock < startsAt || clock >= endsAt; }
    /// The first moment after the given one at which something is scheduled.
    Clock nextChangeAfter(Clock clock) const;

    float volume = 1;
    bool isPaused = false;
    std::map<Clock, float> fadePoints;
    Clock startsAt = 0;
    Clock endsAt = never;
    /// Otherwise the channels only hold still from the end on.
    bool stopsAtEnd = true;
};

} // namespace engine::audio
