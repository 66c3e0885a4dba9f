/*
 * Turns calls on small handles into work on the mixer's objects. A handle holds just an id; to
 * reach the object, a call locks the mixer, looks the id up and finishes with the pointer before
 * the lock goes. An id that finds nothing makes the call do nothing or return a null or zero
 * result. Sounds keep a path and a loop setting, and each play opens a stream of its own.
 */
#include "audio/FMOD.h"

#include "audio/Mixer.h"
#include "audio/Trace.h"

using engine::audio::Controls;
using engine::audio::Id;
using engine::audio::Mixer;
using engine::audio::Stream;

namespace FMOD {
namespace {

// The change runs under the lock, so it should be short and must not keep the reference.
template <class Change>
void changeControls(Id id, Change change) {
    const auto mixer = Mixer::lock();
    if (Controls* controls = mixer->controls(id))
        change(*controls);
}

// Returns a copy, which stays usable after the lock is released.
std::optional<Mixer::Sound> describe(Id id) {
    const auto mixer = Mixer::lock();
    const Mixer::Sound* sound = mixer->sound(id);
    return sound ? std::optional(*sound) : std::nullopt;
}

} // namespace

void Memory_Initialize(std::span<std::byte> pool) {
    Stream::usePool(pool);
}

void Sound::setMode(FMOD_MODE mode) const {
    const auto mixer = Mixer::lock();
    if (Mixer::Sound* sound = mixer->sound(id))
        sound->loops = mode == FMOD_LOOP_NORMAL;
}

void Sound::release() const {
    Mixer::lock()->releaseSound(id);
}

void ChannelControl::setPaused(bool paused) const {
    changeControls(id, [&](Controls& controls) { controls.isPaused = paused; });
}

void ChannelControl::stop() const {
    Mixer::lock()->stop(id);
}

void ChannelControl::setVolume(float volume) const {
    // An infinite or NaN volume is ignored and the old one stays.
    if (std::isfinite(volume))
        changeControls(id, [&](Controls& controls) { controls.volume = volume; });
}

float ChannelControl::getVolume() const {
    const auto mixer = Mixer::lock();
    const Controls* controls = mixer->controls(id);
    return controls ? controls->volume : 0;
}

Clock ChannelControl::getDSPClock() const {
    const auto mixer = Mixer::lock();
    return mixer->controls(id) ? mixer->clock() : 0;
}

void ChannelControl::addFadePoint(Clock clock, float level) const {
    // A second point at the same clock replaces the level of the first.
    changeControls(id, [&](Controls& controls) { controls.fadePoints[clock] = level; });
}

void ChannelControl::setDelay(Clock start, Clock end, bool stopChannels) const {
    changeControls(id, [&](Controls& controls) {
        controls.startsAt = start;
        controls.endsAt = end == 0 ? Controls::never : end;
        controls.stopsAtEnd = stopChannels;
    });
}

bool Channel::isPlaying() const {
    return Mixer::lock()->channel(id) != nullptr;
}

Sound Channel::getCurrentSound() const {
    const auto mixer = Mixer::lock();
    const Mixer::Channel* channel = mixer->channel(id);
    return channel ? Sound(channel->sound) : Sound();
}

void Channel::setChannelGroup(ChannelGroup group) const {
    const auto mixer = Mixer::lock();
    if (Mixer::Channel* channel = mixer->channel(id))
        channel->group = group.id;
}

int ChannelGroup::getNumChannels() const {
    return static_cast<int>(Mixer::lock()->channelsOf(id).size());
}

Channel ChannelGroup::getChannel(int index) const {
    // A snapshot: channels may end between two calls, so an index below an earlier getNumChannels
    // can still give a null channel.
    const std::vector<Id> channels = Mixer::lock()->channelsOf(id);
    return index >= 0 && index < std::ssize(channels) ? Channel(channels[index]) : Channel();
}

void System::init(int maxChannels) const {
    Mixer::lock()->setChannelBudget(id, maxChannels);
}

int System::getSoftwareFormat() const {
    return *this ? engine::audio::sampleRate : 0;
}

ChannelGroup System::createChannelGroup() const {
    return *this ? ChannelGroup(Mixer::lock()->addGroup()) : ChannelGroup();
}

Sound System::createSound(std::string_view path) const {
    // The stream is opened only to find out whether the file can be played, and is dropped at
    // once; the sound keeps the path.
    return *this && Stream::open(path) ? Sound(Mixer::lock()->addSound(std::string(path))) : Sound();
}

Channel System::playSound(Sound sound, ChannelGroup group, bool paused) const {
    const std::optional<Mixer::Sound> source = describe(sound.id);
    if (!source)
        return {};

    // Opened before the lock is taken, so that the output never waits for the disk on our account.
    Mixer::Channel setup{.stream = Stream::open(source->path, source->loops),
                         .system = id,
                         .group = group.id,
                         .sound = sound.id,
                         .awaitsUpdate = true};
    // Set before the mixer gets the channel, so a channel that is to start paused never runs
    // first.
    setup.controls.isPaused = paused;
    const Channel channel(Mixer::lock()->play(std::move(setup)));
    if (channel)
        engine::audio::traceStart(source->path, source->loops);
    return channel;
}

void System::update() const {
    Mixer::lock()->update(id);
}

System System_Create() {
    // The budget is 0 until init sets it.
    return System(Mixer::lock()->addSystem(0));
}

} // namespace FMOD
