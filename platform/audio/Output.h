#pragma once

#include "audio/Id.h"

#include <span>
#include <string>
#include <vector>

/// The host's end of the mixer. Callable from any thread.
namespace engine::audio {

inline constexpr int sampleRate = 44100;
inline constexpr int channelCount = 2;

/// Overwrites the buffer with the next stretch of the mix. This is also what moves the mixer's clock, so a host
/// without a sound card should still call it and throw the samples away.
void render(std::span<float> interleavedStereo);

struct Stats {
    int sounds = 0;
    /// Those of the music and of the effect player included.
    int channels = 0;
    int openFiles = 0;
    float musicVolume = 0;
};

Stats stats();

struct Loop {
    Id channel;
    std::string file;
    /// A channel's id is never given out again, so it alone tells loops apart.
    auto operator<=>(const Loop& other) const { return channel <=> other.channel; }
    bool operator==(const Loop& other) const { return channel == other.channel; }
};

/// The effects that loop on their channels, paused ones too, oldest first; the music is not among them.
std::vector<Loop> loops();

} // namespace engine::audio
