#pragma once

#include "audio/Id.h"

#include <string_view>

namespace engine::audio {

/// Plays files on channels of its own, out of reach of every group, pause and fade.
class EffectPlayer {
public:
    static EffectPlayer& instance();

    /// Brings the file into the system's cache and reports it now if it is missing. Keeps nothing open.
    void preload(std::string_view path) const;
    /// The pan runs from -1, left, to 1, right.
    void play(std::string_view path, bool loops = false, float pitch = 1, float pan = 0, float gain = 1) const;

private:
    EffectPlayer();

    Id system;
};

} // namespace engine::audio
