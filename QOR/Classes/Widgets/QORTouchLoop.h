#pragma once

#include "audio/FMOD.h"
#include "scene/Node.h"

#include <optional>

/// A looping sound that is heard only while a finger works. It is never stopped here: the next page stops all effects.
/// A member of its widget, which uses either soundFor, or noteMove with ramp.
class QORTouchLoop {
public:
    static constexpr engine::Seconds afterTouch{0.2f};
    static constexpr engine::Seconds afterMove{0.1f};

    /// `tag` marks the widget's action that silences it.
    explicit QORTouchLoop(engine::Node& widget, int tag = 99) : owner(widget), muteTag(tag) {}

    /// Starts it muted.
    void start(std::string_view name);
    void mute() { setVolume(0); }

    /// Full volume at once, and silence when `time` passes without another call.
    void soundFor(engine::Seconds time);

    void noteMove() { moving = true; }
    /// For every frame: swells while moves keep coming, and dies away when they stop. A move counts for at least
    /// one frame and at most eleven.
    void ramp(float dt);
    float level() const { return volume; }

private:
    static constexpr float restAfter = 0.02f;
    static constexpr int framesPerMove = 11;

    void setVolume(float level);

    engine::Node& owner;
    int muteTag;
    std::optional<FMOD::Channel> channel;
    float volume = 0;
    float idle = 0;
    int movingFrames = 0;
    bool moving = false;
};
