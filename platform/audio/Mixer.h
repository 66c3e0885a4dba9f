#pragma once

#include "audio/Controls.h"
#include "audio/Output.h"
#include "audio/Stream.h"

#include <mutex>
#include <optional>

namespace engine::audio {

/// The state behind every handle of this folder. An id that names nothing is harmless in every operation.
class Mixer {
public:
    struct Sound {
        std::string path;
        bool loops = false;
    };

    struct Channel {
        std::unique_ptr<Stream> stream;
        Id system = Id::None;
        Id group = Id::None;
        Id sound = Id::None;
        float pan = 0;
        /// Keeps it back until its system's next update, so that whoever started it can still set it up unheard.
        bool awaitsUpdate = false;

        Controls controls{};
        Clock framesWaited = 0;
        std::optional<StereoGain> lastGain{};
    };

    /// Holds the mixer's lock for as long as it lives.
    class Access {
    public:
        explicit Access(Mixer& mixer) : mixer(mixer), guard(mixer.mutex) {}
        Mixer* operator->() const { return &mixer; }

    private:
        Mixer& mixer;
        std::lock_guard<std::mutex> guard;
    };

    static Access lock();

    /// A system is a set of channels with a budget.
    Id addSystem(int channelBudget);
    void setChannelBudget(Id system, int channelBudget);
    void update(Id system);

    Id addGroup();
    /// Names the group whose volume the statistics give as the music's.
    void setMusicGroup(Id group) { musicGroup = group; }

    Id addSound(std::string path);
    Sound* sound(Id id);
    void releaseSound(Id id);

    /// When the budget is used up, the oldest channel makes room; loops are the last to go.
    Id play(Channel channel);
    Channel* channel(Id id);
    std::vector<Id> channelsOf(Id group) const;

    /// Both take a channel or a group.
    Controls* controls(Id id);
    void stop(Id id);

    Clock clock() const { return now; }
    void render(std::span<float> stereo);
    Stats stats();
    std::vector<Loop> loops();

private:
    Id newId() { return Id{++lastId}; }
    void makeRoomIn(Id system, int channelBudget);
    void stopWhatIsDue();
    std::size_t framesOfNextBlock() const;
    bool mix(Channel& channel, std::span<float> block);

    template <class Predicate>
    void stopChannelsIf(Predicate matches) {
        std::erase_if(channels, [&](const auto& entry) { return matches(entry.second); });
    }

    std::mutex mutex;
    std::uint64_t lastId = 0;
    Clock now = 0;
    Id musicGroup = Id::None;
    std::map<Id, int> channelBudgets;
    std::map<Id, Controls> groups;
    std::map<Id, Sound> sounds;
    /// Oldest first, since ids only grow.
    std::map<Id, Channel> channels;
};

} // namespace engine::audio
