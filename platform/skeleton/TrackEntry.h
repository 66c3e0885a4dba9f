#pragma once

#include "base/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct Playback;

/// A handle to one animation that plays, or is queued, on a track of a skeleton.
///
/// The handle is empty if the animation was unknown, and becomes empty when the entry ends or is dropped. On an empty
/// handle the setters do nothing and the getters give zero. A new listener replaces the one before.
class TrackEntry {
public:
    TrackEntry() = default;
    explicit TrackEntry(std::weak_ptr<Playback> entry) : playback(std::move(entry)) {}

    explicit operator bool() const { return live() != nullptr; }

    /// Called once: when the entry is replaced, when the next in the queue takes over, or when it has run out with
    /// nothing queued. Not called for an entry dropped from the queue, nor when the skeleton goes.
    TrackEntry onEnd(std::function<void()> listener) const;
    /// Called at the end of every pass, counting from 1.
    TrackEntry onComplete(std::function<void(int passes)> listener) const;
    /// Called for each keyed event that a forward step crosses.
    TrackEntry onEvent(std::function<void(std::string_view event)> listener) const;
    /// The same, for a listener that cares for one event only. When the animation does not key it, that is reported,
    /// and the listener hears it once as the entry ends, as though it were keyed at the end; a loop with nothing
    /// queued behind it has no end to wait for, and is heard at the next step instead.
    TrackEntry onEvent(std::string event, std::function<void()> listener) const;

    /// Multiplies the skeleton's time scale, for this entry alone.
    TrackEntry setTimeScale(float scale) const;
    /// Jumps, firing nothing. The pose follows at the next step.
    TrackEntry setTime(Seconds time) const;

    /// Since the entry started: it grows past the duration in a loop, and falls below 0 when stepped back that far.
    Seconds time() const;
    /// Of one pass.
    Seconds duration() const;
    std::string animationName() const;

private:
    Playback* live() const;

    std::weak_ptr<Playback> playback;
};

} // namespace engine
