/*
 * Moves the volume of sound effects over time. A fade call stores a ramp that starts at a volume
 * read at that moment; updateFXLerp then advances the stored ramps by dt, writes the volumes and
 * clears each ramp once it has arrived. A finished fade-out also stops what it faded, while a
 * finished fade-in settles at 1. fadeFxGroup stands apart: it hands its whole fade to the FMOD
 * mixer and needs no update.
 */
#include "Core/QORAudioManager.h"

namespace {

constexpr double groupFadeSeconds = 1.5;

/// Steps a running fade. In the frame after its last step, it is ended and handed back.
std::optional<QORRamp> step(std::optional<QORRamp>& fade, FMOD::ChannelControl target, float dt) {
    // With no fade stored, the exchange returns an empty optional too, so callers see a value just
    // once per fade.
    if (!fade || fade->hasArrived())
        return std::exchange(fade, std::nullopt);
    target.setVolume(fade->advance(dt));
    return std::nullopt;
}

void stepFadeOut(std::optional<QORRamp>& fade, FMOD::ChannelControl target, float dt) {
    if (const auto ended = step(fade, target, dt)) {
        // The ramp's last volume was written one call earlier, so the stop follows it. After a
        // fade from 0.8 to 0, the volume returns to 0.8.
        target.stop();
        // What plays there next does so at the old level.
        target.setVolume(ended->start());
    }
}

void stepFadeIn(std::optional<QORRamp>& fade, FMOD::ChannelControl target, float dt) {
    if (step(fade, target, dt))
        target.setVolume(1);
}

} // namespace

void QORAudioManager::fadeFxGroup(FMOD::ChannelGroup group) {
    const FMOD::Clock now = group.getDSPClock();
    // The mixer's clock counts samples: at a rate of 48000, the end lies 72000 samples after now.
    const FMOD::Clock end = now + static_cast<FMOD::Clock>(fxSystem.getSoftwareFormat() * groupFadeSeconds);
    group.addFadePoint(now, 1);
    group.addFadePoint(end, 0);
    // A start of 0 sets no delay; true stops the channels at the end clock instead of leaving them
    // paused.
    group.setDelay(0, end, true);
}

void QORAudioManager::fadeOutAllFX(engine::Seconds groupDuration, engine::Seconds ambientDuration) {
    fadeOutGeneralGroupFX(groupDuration);
    fadeOutAmbientFX(ambientDuration);
}

void QORAudioManager::fadeOutGeneralGroupFX(engine::Seconds duration) {
    // Replaces a group fade-out under way and goes on from the level reached.
    fadeOuts.group.emplace(generalGroup.getVolume(), 0, duration);
}

void QORAudioManager::fadeOutAmbientFX(engine::Seconds duration) {
    fadeOuts.ambient.emplace(ambientChannel.getVolume(), 0, duration);
}

void QORAudioManager::fadeOutGeneralFX(FMOD::Channel channel, engine::Seconds duration) {
    fadingOutChannel = channel;
    fadeOuts.channel.emplace(generalGroup.getVolume(), 0, duration);
}

void QORAudioManager::fadeInGeneralGroupFX(engine::Seconds duration) {
    fadeIns.group.emplace(generalGroup.getVolume(), 1, duration);
}

void QORAudioManager::fadeInAmbientFX(engine::Seconds duration) {
    fadeIns.ambient.emplace(ambientChannel.getVolume(), 1, duration);
}

void QORAudioManager::fadeInGeneralFX(FMOD::Channel channel, engine::Seconds duration) {
    fadingInChannel = channel;
    fadeIns.channel.emplace(generalGroup.getVolume(), 1, duration);
}

void QORAudioManager::updateFXLerp(float dt) {
    stepFadeOut(fadeOuts.group, generalGroup, dt);
    stepFadeOut(fadeOuts.channel, fadingOutChannel, dt);
    // The ambient fade-out ends through stopAmbientFX, not through a plain stop of the channel.
    if (step(fadeOuts.ambient, ambientChannel, dt))
        stopAmbientFX();

    // Fade-ins step after fade-outs, so where one target has both, the fade-in's volume is the one
    // that stays.
    stepFadeIn(fadeIns.group, generalGroup, dt);
    stepFadeIn(fadeIns.channel, fadingInChannel, dt);
    stepFadeIn(fadeIns.ambient, ambientChannel, dt);
}
