#include "skeleton/TrackEntry.h"

#include "skeleton/Playback.h"

namespace engine {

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
    if (Playback* entry = live())
        entry->eventListener.set(std::move(listener));
    return *this;
}

TrackEntry TrackEntry::onEvent(std::string event, std::function<void()> listener) const {
    return onEvent([wanted = std::move(event), listener = std::move(listener)](std::string_view fired) {
        if (fired == wanted && listener)
            listener();
    });
}

TrackEntry TrackEntry::setTimeScale(float scale) const {
    if (Playback* entry = live())
        entry->timeScale = scale;
    return *this;
}

TrackEntry TrackEntry::setTime(Seconds time) const {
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
