/*
 * Passes listeners, speed and time on to a playback that the handle observes but does not own. The
 * methods reach it through live, so an entry that has ended is treated like one that is gone. The
 * setters return the handle, so that calls can be chained.
 */
#include "skeleton/TrackEntry.h"

#include "base/Log.h"
#include "skeleton/Playback.h"

#include <algorithm>

namespace engine {

// The local shared pointer goes on return, so the result does not keep the entry alive: use it at
// once and do not store it.
Playback* TrackEntry::live() const {
    const std::shared_ptr<Playback> entry = playback.lock();
    return entry && !entry->hasEnded ? entry.get() : nullptr;
}

TrackEntry TrackEntry::onEnd(std::function<void()> listener) const {
    if (Playback* entry = live())
        entry->endListener.set(std::move(listener));
    return *this;
}

TrackEntry TrackEntry::onComplete(std::function<void(int)> listener) const {
    if (Playback* entry = live())
        entry->completionListener.set(std::move(listener));
    return *this;
}

TrackEntry TrackEntry::onEvent(std::function<void(std::string_view)> listener) const {
    if (Playback* entry = live()) {
        entry->eventListener.set(std::move(listener));
        // A missing event that the former listener waited for is dropped along with that listener.
        entry->lackedEvent.clear();
    }
    return *this;
}

TrackEntry TrackEntry::onEvent(std::string event, std::function<void()> listener) const {
    Playback* entry = live();
    if (!entry)
        return *this;
    const bool keyed = std::ranges::any_of(
        entry->animation.events, [&](const Animation::Event& keyedEvent) { return keyedEvent.name == event; });
    // This call clears lackedEvent, so it must come before the assignment below, or the missing
    // event would be forgotten. The name is copied because it is still needed there.
    onEvent([wanted = event, listener = std::move(listener)](std::string_view fired) {
        if (fired == wanted && listener)
            listener();
    });
    if (!keyed) {
        reportMissing(Missing::Event, event);
        entry->lackedEvent = std::move(event);
    }
    return *this;
}

TrackEntry TrackEntry::setTimeScale(float scale) const {
    if (Playback* entry = live())
        entry->timeScale = scale;
    return *this;
}

TrackEntry TrackEntry::setTime(Seconds time) const {
    // The time is neither wrapped nor clamped: in a pass of 2 seconds, 5 stays 5.
    if (Playback* entry = live())
        entry->time = time.count();
    return *this;
}

Seconds TrackEntry::time() const {
    const Playback* entry = live();
    return Seconds(entry ? entry->time : 0);
}

Seconds TrackEntry::duration() const {
    const Playback* entry = live();
    return Seconds(entry ? entry->animation.duration : 0);
}

std::string TrackEntry::animationName() const {
    const Playback* entry = live();
    return entry ? entry->animation.name : "";
}

} // namespace engine
