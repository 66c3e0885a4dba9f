#pragma once

#include "audio/Bank.h"
#include "audio/FMOD.h"

#include <mutex>

namespace engine::audio {

/// One performance of a score: it keeps the parameters and makes its channels follow them. Callable from any thread.
class Music {
public:
    Music(Score score, Id system);

    void start();
    /// Starts, fades and stops channels for the parameters as they now stand.
    void update();

    /// All its channels; their common volume is the music's.
    FMOD::ChannelGroup group() const { return FMOD::ChannelGroup(groupId); }

    bool hasParameter(std::string_view name) const;
    float parameter(std::string_view name) const;
    void setParameter(std::string_view name, float value);

private:
    void followTrack();
    void followLayers();
    Id fadeIn(const std::string& file, float volume) const;

    const Score score;
    const Id system;
    const Id groupId;

    mutable std::mutex mutex;
    std::map<std::string, float> values;
    bool isStarted = false;
    std::optional<std::size_t> trackIndex;
    Id track = Id::None;
    /// A layer that is silent has no channel. One whose file failed keeps a null one, and is not tried every frame.
    std::vector<std::optional<Id>> layers;
};

} // namespace engine::audio
