/*
 * Turns parameter values into playing channels: setParameter() only stores a value, and the next
 * update() after start() picks the track and the layers' volumes from it. The music's own mutex is
 * taken before the mixer's, so code that holds the mixer must not call in here.
 */
#include "audio/Music.h"

#include "audio/Mixer.h"
#include "base/Text.h"

namespace engine::audio {
namespace {

constexpr Clock crossFadeFrames = sampleRate;

/// From wherever it is: a quick reader leaves a track that is still fading in.
void fadeOut(Id channel) {
    const auto mixer = Mixer::lock();
    if (Controls* controls = mixer->controls(channel)) {
        const Clock now = mixer->clock();
        // Read before the fade points are replaced: a channel of volume 0.8 halfway through its
        // fade in has a gain of 0.4, and that becomes the volume the new fade starts from.
        controls->volume = controls->gainAt(now);
        controls->endsAt = now + crossFadeFrames;
        controls->fadePoints = {{now, 1.0f}, {controls->endsAt, 0.0f}};
    }
}

} // namespace

Music::Music(Score newScore, Id system)
    : score(std::move(newScore)), system(system), groupId(Mixer::lock()->addGroup()), layers(score.layers.size()) {
    for (const std::string& name : score.parameters)
        values[name] = 0;
}

void Music::start() {
    const std::lock_guard lock(mutex);
    isStarted = true;
    Mixer::lock()->setMusicGroup(groupId);
}

void Music::update() {
    const std::lock_guard lock(mutex);
    if (!isStarted)
        return;
    followTrack();
    followLayers();
}

bool Music::hasParameter(std::string_view name) const {
    const std::lock_guard lock(mutex);
    return values.contains(lowerCase(name));
}

float Music::parameter(std::string_view name) const {
    const std::lock_guard lock(mutex);
    const auto found = values.find(lowerCase(name));
    return found == values.end() ? 0 : found->second;
}

void Music::setParameter(std::string_view name, float value) {
    const std::lock_guard lock(mutex);
    if (const auto found = values.find(lowerCase(name)); found != values.end() && std::isfinite(value))
        found->second = value;
}

void Music::followTrack() {
    if (score.tracks.empty())
        return;
    const auto count = static_cast<float>(score.tracks.size());
    // With 3 tracks, 5 picks index 2 and -1 picks 1. setParameter() refuses values that are not
    // finite, which have no valid cast to an index.
    const auto index = static_cast<std::size_t>(std::fmod(std::abs(values["track"]), count));
    if (index == trackIndex)
        return;
    // Kept even if the track fails to start, so the file is not opened again on every update.
    trackIndex = index;
    fadeOut(track);
    track = fadeIn(score.tracks[index], 1);
}

void Music::followLayers() {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Score::Layer& layer = score.layers[i];
        std::optional<Id>& channel = layers[i];
        const float gain = std::min(values[layer.parameter] / layer.fullAt, 1.0f);
        if (gain > 0 && channel) {
            FMOD::Channel(*channel).setVolume(gain);
        } else if (gain > 0) {
            channel = fadeIn(layer.file, gain);
        } else if (channel) {
            fadeOut(*channel);
            channel.reset();
        }
    }
}

Id Music::fadeIn(const std::string& file, float volume) const {
    // Opened before the mixer is locked, so rendering does not wait for the file. The clock is
    // then read under the same lock as play(), so the fade begins with the channel's first frame.
    Mixer::Channel channel{.stream = Stream::open(file, true), .system = system, .group = groupId};
    const auto mixer = Mixer::lock();
    channel.controls.volume = volume;
    channel.controls.fadePoints = {{mixer->clock(), 0.0f}, {mixer->clock() + crossFadeFrames, 1.0f}};
    return mixer->play(std::move(channel));
}

} // namespace engine::audio
