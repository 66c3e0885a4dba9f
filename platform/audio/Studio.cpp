/*
 * Implements handles that share ownership of a system's state or of a music. Banks are merged into
 * the state, getEvent() finds a score there, createInstance() builds a music from it, and update()
 * drives every music made this way. Call initialize() before the first update() of started music:
 * until then the budget is 0, and a track or layer that tries to start counts as failed and is not
 * retried on the next update.
 */
#include "audio/Studio.h"

#include "audio/Mixer.h"
#include "audio/Music.h"
#include "base/Log.h"
#include "files/FileSystem.h"

using engine::audio::Bank;
using engine::audio::Mixer;
using engine::audio::Music;

namespace FMOD::Studio {

struct SystemState {
    const engine::audio::Id id = Mixer::lock()->addSystem(0);
    std::mutex mutex;
    Bank banks;
    std::vector<std::shared_ptr<Music>> instances;
};

void ParameterInstance::setValue(float value) const {
    if (!music)
        return;
    music->setParameter(name, value);
    engine::trace("param", "{} {}", name, value);
}

float ParameterInstance::getValue() const {
    return music ? music->parameter(name) : 0;
}

void EventInstance::start() const {
    if (music)
        music->start();
}

void EventInstance::setVolume(float volume) const {
    if (music)
        music->group().setVolume(volume);
}

float EventInstance::getVolume() const {
    return music ? music->group().getVolume() : 0;
}

ParameterInstance EventInstance::getParameter(std::string_view name) const {
    ParameterInstance parameter;
    if (music && music->hasParameter(name)) {
        parameter.music = music;
        parameter.name = name;
    }
    return parameter;
}

EventInstance EventDescription::createInstance() const {
    EventInstance instance;
    if (system) {
        const std::lock_guard lock(system->mutex);
        // getEvent() has found this score and nothing removes one, so the lookup adds no empty
        // entry. The music gets its own copy.
        instance.music = std::make_shared<Music>(system->banks.scores[scoreName], system->id);
        // The state owns the music too, so it plays on when the caller drops the handle.
        system->instances.push_back(instance.music);
    }
    return instance;
}

System System::create() {
    System system;
    system.state = std::make_shared<SystemState>();
    return system;
}

void System::initialize(int maxChannels) const {
    if (state)
        Mixer::lock()->setChannelBudget(state->id, maxChannels);
}

LoadResult System::loadBankFile(std::string_view path) const {
    const std::optional<std::string> text = engine::files::read(path);
    if (!state || !text)
        return LoadResult::Unreadable;

    const std::string file = engine::files::fullPath(path);
    std::optional<Bank> bank = Bank::parse(*text, engine::files::folderOf(file));
    if (!bank) {
        engine::log("Malformed bank {}", engine::files::withinAssets(path));
        return LoadResult::Malformed;
    }
    // Taken only after reading and parsing, so an update on another thread does not wait for the
    // file.
    const std::lock_guard lock(state->mutex);
    // merge() skips keys that are already there, so the bank loaded first wins.
    state->banks.scores.merge(bank->scores);
    state->banks.events.merge(bank->events);
    return LoadResult::Loaded;
}

EventDescription System::getEvent(const std::string& path) const {
    EventDescription description;
    if (!state)
        return description;
    const std::lock_guard lock(state->mutex);
    const auto event = state->banks.events.find(path);
    // An event and its score may come from different banks, loaded in either order, so both are
    // checked here.
    if (event != state->banks.events.end() && state->banks.scores.contains(event->second)) {
        description.system = state;
        description.scoreName = event->second;
    }
    return description;
}

void System::update() const {
    if (!state)
        return;
    // Locks nest from system to music to mixer; taking them in another order could deadlock.
    const std::lock_guard lock(state->mutex);
    for (const auto& music : state->instances)
        music->update();
}

} // namespace FMOD::Studio
