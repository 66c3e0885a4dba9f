#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine::audio {
class Music;
} // namespace engine::audio

/// Music, described by banks and steered by parameters. The classes are handles: on a null one calls do nothing and
/// getters give 0. Callable from any thread.
namespace FMOD::Studio {

enum class LoadResult { Loaded, Unreadable, Malformed };

struct SystemState;

class ParameterInstance {
public:
    explicit operator bool() const { return music != nullptr; }

    /// Heard from the system's next update on.
    void setValue(float value) const;
    float getValue() const;

private:
    friend class EventInstance;

    std::shared_ptr<engine::audio::Music> music;
    std::string name;
};

class EventInstance {
public:
    explicit operator bool() const { return music != nullptr; }

    void start() const;
    /// Takes effect at once, and reads back exactly as set.
    void setVolume(float volume) const;
    float getVolume() const;
    /// Case does not matter. Null when the event has no such parameter.
    ParameterInstance getParameter(std::string_view name) const;

private:
    friend class EventDescription;

    std::shared_ptr<engine::audio::Music> music;
};

class EventDescription {
public:
    explicit operator bool() const { return system != nullptr; }

    EventInstance createInstance() const;

private:
    friend class System;

    std::shared_ptr<SystemState> system;
    std::string scoreName;
};

class System {
public:
    static System create();

    void initialize(int maxChannels) const;
    LoadResult loadBankFile(std::string_view path) const;
    /// Null unless the banks loaded so far hold both the path and its music.
    EventDescription getEvent(const std::string& path) const;
    void update() const;

private:
    std::shared_ptr<SystemState> state;
};

} // namespace FMOD::Studio
