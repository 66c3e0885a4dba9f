/*
 * Drives the music event through its parameters and its volume, both of which can change at once
 * or over time. Slow changes are stored as a parameter ramp or a music fade, and updateMusicLerp
 * and updateMusicFade carry them on by dt. Whether music is muted is kept in the book model, not
 * here. The methods that change the volume take the mutex and then go through setMusicVolume,
 * which takes no lock itself.
 */
#include "Core/QORAudioManager.h"
#include "Core/QORManager.h"

namespace {

// Must not be reached while the manager is being constructed: its shared pointer is still null
// then, and the call would construct another one.
QORBookModel& bookModel() {
    return *QORManager::sharedQORManager()->bookModel;
}

/// Nothing when the value is already at or beyond the target.
std::optional<float> stepTowards(float value, float target, float step, bool up) {
    if (up ? value >= target : value <= target)
        return std::nullopt;
    // The clamp lands exactly on the target: from 0.95 up to 1 by 0.1 gives 1, and the next call
    // gives nothing.
    return up ? std::min(value + step, target) : std::max(value - step, target);
}

} // namespace

void QORAudioManager::loadAndPlayMusic(int track) {
    setParameter("track", static_cast<float>(track));
}

void QORAudioManager::loadNextTrack() {
    setParameter("track", getParameterValue("track") + 1);
}

void QORAudioManager::setParameter(std::string_view name, float value) {
    musicEvent.getParameter(name).setValue(value);
}

float QORAudioManager::getParameterValue(std::string_view name) const {
    return musicEvent.getParameter(name).getValue();
}

bool QORAudioManager::changeParameterTo(float step, float divisor, float target, bool up, std::string_view name) {
    // Steps from steppedParameterValue, not from the event's own value. A step of 1 with a divisor
    // of 4 moves it by 0.25; false tells that the target was already reached and nothing was set.
    const std::optional<float> next = stepTowards(steppedParameterValue, target, step / divisor, up);
    if (next) {
        steppedParameterValue = *next;
        setParameter(name, *next);
    }
    return next.has_value();
}

void QORAudioManager::musicParameterLerp(float from, float to, std::string name, engine::Seconds duration) {
    parameterRamp.emplace(from, to, duration);
    rampParameterName = std::move(name);
}

void QORAudioManager::updateMusicLerp(float dt) {
    if (parameterRamp && !parameterRamp->hasArrived())
        setParameter(rampParameterName, parameterRamp->advance(dt));
    else
        parameterRamp.reset();
}

bool QORAudioManager::isMusicMuted() const {
    return !bookModel().getOptIsMusicEnabled();
}

void QORAudioManager::muteMusic(float volume, bool) {
    const std::lock_guard lock(mutex);
    // The call is a toggle: muted music comes on at the given volume, playing music goes to 0. The
    // state is read before the setting is written.
    const bool turnsOn = isMusicMuted();
    setMusicVolume(turnsOn ? volume : 0);
    bookModel().setOptIsMusicEnabled(turnsOn);
}

void QORAudioManager::changeMusicVolume(float volume) {
    const std::lock_guard lock(mutex);
    // While muted, the new volume is dropped, not kept for later.
    if (!isMusicMuted())
        setMusicVolume(volume);
}

void QORAudioManager::setMusicVolume(float volume) {
    musicEvent.setVolume(volume);
    // FMOD Studio queues its commands, so the update sends the new volume on at once.
    studioSystem.update();
}

void QORAudioManager::fadeMusicToVolumeWithDuration(float target, engine::Seconds duration) {
    // The direction is fixed here. If the volume already equals the target, the next unmuted
    // update ends the fade and calls the listener.
    musicFade = MusicFade{duration, target, getMusicVolume() < target};
}

void QORAudioManager::fadeOutMusicWithDurationAndChangeMusicTo(engine::Seconds duration, std::string name, int value) {
    // The change waits until updateMusicFade finds no fade to run; with the music muted, that is
    // its next call.
    pendingParameter = ParameterChange{std::move(name), static_cast<float>(value)};
    fadeOutMusicWithDuration(duration);
}

void QORAudioManager::resetFadeMusicValues() {
    musicFade.reset();
    pendingParameter.reset();
}

bool QORAudioManager::fadeMusic(float dt, engine::Seconds duration, float target, bool up) {
    const std::lock_guard lock(mutex);
    // The step depends on dt and the duration, not on the distance left, so a shorter way ends
    // sooner.
    const std::optional<float> next = stepTowards(getMusicVolume(), target, QORRamp::share(dt, duration), up);
    if (next)
        setMusicVolume(*next);
    return next.has_value();
}

void QORAudioManager::updateMusicFade(float dt) {
    if (musicFade && !isMusicMuted()) {
        if (fadeMusic(dt, musicFade->duration, musicFade->target, musicFade->up))
            return;
        // Cleared before the listener runs, so that a fade which the listener starts is kept. A
        // pending change waits for a later call, and for that new fade too.
        musicFade.reset();
        // A copy, since the listener may replace itself.
        if (const auto listener = fadeMusicEndListener)
            listener();
    } else if (const auto change = std::exchange(pendingParameter, std::nullopt)) {
        // The exchange has emptied pendingParameter, so the change is applied once.
        setParameter(change->name, change->value);
    }
}
