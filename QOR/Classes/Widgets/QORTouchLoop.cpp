/*
 * Keeps a sound playing from the start and makes it heard or silent through its volume alone. A
 * widget either calls soundFor, where a delayed action mutes it again, or reports moves with
 * noteMove and calls ramp each frame to fade it. Both ways end in setVolume, which keeps the level
 * that ramp continues from.
 */
#include "Widgets/QORTouchLoop.h"

#include "Core/QORAudioManager.h"
#include "Core/QORManager.h"
#include "actions/Actions.h"

#include <algorithm>

namespace {

// A full rise takes about 0.67 seconds and a full fall 0.4.
constexpr float risePerSecond = 1.5f;
constexpr float fallPerSecond = 2.5f;

} // namespace

void QORTouchLoop::start(std::string_view name) {
    channel = QORManager::sharedQORManager()->audioManager->loadAndPlayFX(name, true, FXKind::General);
    mute();
}

void QORTouchLoop::soundFor(engine::Seconds time) {
    // The pending mute has to go first, or it would cut the renewed sound short. Calls of 0.2
    // seconds at 0 and at 0.15 give silence at 0.35.
    owner.stopAction(muteTag);
    setVolume(1);
    owner.run(engine::after(time, [this] { mute(); }), muteTag);
}

void QORTouchLoop::ramp(float dt) {
    if (moving) {
        idle = 0;
        // The counter runs on across moves, so a steady drag drops the flag every eleventh frame.
        if (movingFrames >= framesPerMove) {
            movingFrames = 0;
            moving = false;
        }
        ++movingFrames;
        if (volume < 1)
            setVolume(std::clamp(volume + risePerSecond * dt, 0.f, 1.f));
    } else {
        // A single idle frame of 1/60 second stays under restAfter, so the frame after a dropped
        // flag does not dent the volume of a steady drag.
        idle += dt;
        if (idle >= restAfter && volume > 0)
            setVolume(std::clamp(volume - fallPerSecond * dt, 0.f, 1.f));
    }
}

void QORTouchLoop::setVolume(float level) {
    // The level is kept even without a channel, so the fading works the same when no sound was
    // loaded.
    volume = level;
    if (channel)
        channel->setVolume(level);
}
