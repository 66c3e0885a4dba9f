/*
 * Mixes the playing channels into the host's stereo buffer and keeps the tables of systems,
 * groups, sounds and channels, which other code reaches by id through lock(). A channel enters in
 * play(), is mixed block by block in render(), and leaves when its stream ends, its end is due, it
 * is stopped, its sound is released or a newer channel needs its place. Only render() moves the
 * clock that fades and delayed stops are measured by.
 */
#include "audio/Mixer.h"

namespace engine::audio {
namespace {

/// A change of volume slides over one block, which keeps it from clicking.
constexpr Clock blockFrames = 256;

/// Nobody updates the effects while a page is paused, and the menu's sounds must start all the same.
constexpr Clock longestWaitForUpdate = sampleRate / 30;

template <class T>
T* find(std::map<Id, T>& table, Id id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace

// The instance is never freed, so calls made during static destruction still find it. The mutex is
// not recursive: a thread that holds an Access must not ask for another.
Mixer::Access Mixer::lock() {
    static auto& instance = *new Mixer;
    return Access(instance);
}

Id Mixer::addSystem(int channelBudget) {
    return channelBudgets.emplace(newId(), channelBudget).first->first;
}

void Mixer::setChannelBudget(Id system, int channelBudget) {
    if (int* budget = find(channelBudgets, system))
        *budget = channelBudget;
}

void Mixer::update(Id system) {
    for (auto& [id, channel] : channels)
        if (channel.system == system)
            channel.awaitsUpdate = false;
}

Id Mixer::addGroup() {
    return groups.try_emplace(newId()).first->first;
}

Id Mixer::addSound(std::string path) {
    return sounds.emplace(newId(), Sound{std::move(path)}).first->first;
}

Mixer::Sound* Mixer::sound(Id id) {
    return find(sounds, id);
}

void Mixer::releaseSound(Id id) {
    // Ids start at 1, so releasing None erases nothing and spares the channels without a sound,
    // such as the music's.
    if (sounds.erase(id) > 0)
        stopChannelsIf([id](const Channel& channel) { return channel.sound == id; });
}

Id Mixer::play(Channel channel) {
    const int* budget = find(channelBudgets, channel.system);
    // Refused before room is made, so a start that fails costs no playing channel its place.
    if (!channel.stream || !budget || *budget <= 0)
        return Id::None;
    makeRoomIn(channel.system, *budget);
    return channels.emplace(newId(), std::move(channel)).first->first;
}

void Mixer::makeRoomIn(Id system, int channelBudget) {
    std::vector<Id> busy;
    for (const auto& [id, channel] : channels)
        if (channel.system == system)
            busy.push_back(id);
    // False sorts before true and min takes the first of equals: with a budget of 3, of loop 4 and
    // one-shots 7 and 9, 7 goes. Among loops alone the oldest goes. play() passes only budgets
    // above 0, so busy is not empty here.
    if (std::ssize(busy) >= channelBudget)
        channels.erase(std::ranges::min(busy, {}, [this](Id id) { return channel(id)->stream->loops(); }));
}

Mixer::Channel* Mixer::channel(Id id) {
    return find(channels, id);
}

std::vector<Id> Mixer::channelsOf(Id group) const {
    std::vector<Id> members;
    for (const auto& [id, channel] : channels)
        if (group != Id::None && channel.group == group)
            members.push_back(id);
    return members;
}

Controls* Mixer::controls(Id id) {
    Channel* found = channel(id);
    return found ? &found->controls : find(groups, id);
}

void Mixer::stop(Id id) {
    if (groups.contains(id))
        stopChannelsIf([id](const Channel& channel) { return channel.group == id; });
    else
        channels.erase(id);
}

void Mixer::render(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0f);
    for (std::span<float> rest = stereo; rest.size() >= 2;) {
        const std::size_t frames = std::min(framesOfNextBlock(), rest.size() / 2);
        for (auto entry = channels.begin(); entry != channels.end();)
            entry = mix(entry->second, rest.first(2 * frames)) ? std::next(entry) : channels.erase(entry);
        // The clock moves once every channel has mixed the same span, and stops follow it, so a
        // sound is heard up to its last frame.
        now += frames;
        rest = rest.subspan(2 * frames);
        stopWhatIsDue();
    }
    for (float& sample : stereo)
        if (sample < -1 || sample > 1)
            sample = std::copysign(1.0f, sample);

    for (auto& [id, channel] : channels) {
        // The longest wait is 1470 frames: with buffers of 512, a channel is let go after the
        // third, at 1536, and heard from the fourth.
        channel.framesWaited += stereo.size() / 2;
        if (channel.framesWaited >= longestWaitForUpdate)
            channel.awaitsUpdate = false;
    }
}

/// Blocks end where something is scheduled, which makes fades and delayed stops exact to the frame.
std::size_t Mixer::framesOfNextBlock() const {
    // With now at 1000 and the next change at 1100, the block is 100 frames, not 256.
    // nextChangeAfter() must give a moment later than now, or render() would loop on empty blocks.
    Clock end = now + blockFrames;
    for (const auto& [id, group] : groups)
        end = std::min(end, group.nextChangeAfter(now));
    for (const auto& [id, channel] : channels)
        end = std::min(end, channel.controls.nextChangeAfter(now));
    return end - now;
}

bool Mixer::mix(Channel& channel, std::span<float> block) {
    const Controls* group = find(groups, channel.group);
    if (channel.awaitsUpdate || channel.controls.holdsStillAt(now) || (group && group->holdsStillAt(now))) {
        // Forgotten while held still, so the channel resumes at the gain of that moment instead of
        // sliding from an old one.
        channel.lastGain.reset();
        return true;
    }

    const auto gainAt = [&](Clock clock) {
        const float gain = channel.controls.gainAt(clock) * (group ? group->gainAt(clock) : 1);
        // Pan only weakens the far side: 0.5 gives left 0.5 and right 1.
        return StereoGain{gain * std::min(1 - channel.pan, 1.0f), gain * std::min(1 + channel.pan, 1.0f)};
    };
    // Starts where the last block ended, so a volume set in between becomes a slide, not a jump.
    const StereoGain from = channel.lastGain.value_or(gainAt(now));
    channel.lastGain = gainAt(now + block.size() / 2);
    return channel.stream->mixInto(block, from, *channel.lastGain);
}

void Mixer::stopWhatIsDue() {
    const auto isDue = [this](const Controls& controls) { return controls.stopsAtEnd && controls.endsAt <= now; };
    stopChannelsIf([&](const Channel& channel) { return isDue(channel.controls); });
    for (auto& [id, group] : groups) {
        if (!isDue(group))
            continue;
        stop(id);
        // The group lives on, and what plays in it next must be heard.
        group.endsAt = Controls::never;
        group.fadePoints.clear();
    }
}

Stats Mixer::stats() {
    const Controls* music = find(groups, musicGroup);
    const auto playing = static_cast<int>(channels.size());
    // Files belong to streams, and every channel has exactly one.
    return {.sounds = static_cast<int>(sounds.size()),
            .channels = playing,
            .openFiles = playing,
            .musicVolume = music ? music->volume : 0};
}

std::vector<Loop> Mixer::loops() {
    std::vector<Loop> found;
    for (const auto& [id, channel] : channels)
        if (const Sound* source = find(sounds, channel.sound); source && channel.stream->loops())
            found.push_back({id, source->path});
    return found;
}

} // namespace engine::audio
