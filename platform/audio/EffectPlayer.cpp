/*
 * Plays one-off sounds through a mixer system of its own and keeps no handle to them.
 */
#include "audio/EffectPlayer.h"

#include "audio/Mixer.h"
#include "audio/Trace.h"

namespace engine::audio {
namespace {

constexpr int channelBudget = 4;

} // namespace

EffectPlayer& EffectPlayer::instance() {
    // Never destroyed, so it can still be used during static destruction.
    static auto& player = *new EffectPlayer;
    return player;
}

EffectPlayer::EffectPlayer() : system(Mixer::lock()->addSystem(channelBudget)) {}

void EffectPlayer::preload(std::string_view path) const {
    files::read(path);
}

void EffectPlayer::play(std::string_view path, bool loops, float pitch, float pan, float gain) const {
    // The stream is opened before the mixer is locked, so opening a file does not hold the lock.
    Mixer::Channel channel{.stream = Stream::open(path, loops, std::clamp(pitch, 0.5f, 2.0f)),
                           .system = system,
                           .pan = std::clamp(pan, -1.0f, 1.0f)};
    channel.controls.volume = gain;
    const Id playing = Mixer::lock()->play(std::move(channel));
    if (playing != Id::None)
        traceStart(path, loops);
}

} // namespace engine::audio
