#pragma once

#include "audio/Id.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

enum FMOD_MODE { FMOD_LOOP_OFF = 1, FMOD_LOOP_NORMAL = 2 };

/// Sound effects. Every class but OwnedSound is a small value that names an object of the mixer: copy it freely and
/// call it from any thread. On one that is null, finished, stolen or released, calls do nothing and getters give 0.
namespace FMOD {

using engine::audio::Clock;

/// The mixer's buffers come from this block from now on. It must last as long as the process.
void Memory_Initialize(std::span<std::byte> pool);

class Handle {
public:
    Handle() = default;
    explicit Handle(engine::audio::Id id) : id(id) {}

    /// Whether it ever named something; a channel that has ended is still not null.
    explicit operator bool() const { return id != engine::audio::Id::None; }
    bool operator==(const Handle&) const = default;

protected:
    friend class Channel;
    friend class System;

    engine::audio::Id id = engine::audio::Id::None;
};

/// A file that can be played. It is open only while it plays, once for each channel.
class Sound : public Handle {
public:
    using Handle::Handle;

    /// Applies to later plays.
    void setMode(FMOD_MODE mode) const;
    /// Also stops its channels.
    void release() const;
};

/// Releases its sound when it goes or is given another.
class OwnedSound {
public:
    OwnedSound() = default;
    explicit OwnedSound(Sound sound) : sound(sound) {}
    OwnedSound(OwnedSound&& other) noexcept : sound(std::exchange(other.sound, {})) {}
    OwnedSound& operator=(OwnedSound other) noexcept {
        std::swap(sound, other.sound);
        return *this;
    }
    ~OwnedSound() { sound.release(); }

    explicit operator bool() const { return static_cast<bool>(sound); }
    operator Sound() const& { return sound; }
    /// A temporary would stop the sound before it is heard.
    operator Sound() const&& = delete;

    void release() { *this = {}; }

private:
    Sound sound;
};

/// What channels and groups have in common. On a group it acts on all the group's channels.
class ChannelControl : public Handle {
public:
    using Handle::Handle;

    void setPaused(bool paused) const;
    void stop() const;
    void setVolume(float volume) const;
    float getVolume() const;

    Clock getDSPClock() const;
    /// A factor on the volume, linear from one point to the next.
    void addFadePoint(Clock clock, float level) const;
    /// Plays only between the two moments; an end of 0 is none. At the end the channels stop, or else hold still.
    void setDelay(Clock start, Clock end, bool stopChannels) const;
};

class ChannelGroup;

class Channel : public ChannelControl {
public:
    using ChannelControl::ChannelControl;

    /// Also while it is paused.
    bool isPlaying() const;
    Sound getCurrentSound() const;
    /// A null group is the master group.
    void setChannelGroup(ChannelGroup group) const;
};

class ChannelGroup : public ChannelControl {
public:
    using ChannelControl::ChannelControl;

    int getNumChannels() const;
    Channel getChannel(int index) const;
};

class System : public Handle {
public:
    using Handle::Handle;

    /// Beyond that many channels, a new play takes the place of an old one.
    void init(int maxChannels) const;
    /// The sample rate, which is that of the DSP clock.
    int getSoftwareFormat() const;
    ChannelGroup createChannelGroup() const;

    /// Always streamed. Null, after a report, when the file is missing or cannot be decoded.
    Sound createSound(std::string_view path) const;
    /// The channel is first heard after the next update, or a moment later if none comes: a volume or a group set
    /// right after playing applies from the first sample.
    Channel playSound(Sound sound, ChannelGroup group = {}, bool paused = false) const;
    void update() const;
};

System System_Create();

} // namespace FMOD
