#pragma once

#include "base/Time.h"

#include <SDL.h>

#include <vector>

namespace desktop {

/// Keeps the complaints of the sound library under SDL, such as those of a machine without a sound card, off standard
/// error. Before the first Loudspeaker.
void hushSoundLibrary();

/// Plays the library's mix while it lives.
class Loudspeaker {
public:
    Loudspeaker();
    Loudspeaker(const Loudspeaker&) = delete;
    Loudspeaker& operator=(const Loudspeaker&) = delete;
    ~Loudspeaker();

    /// Without a sound card, mixes that much into nothing, so that sounds and fades still end on time.
    void keepTime(engine::Seconds passed);

private:
    SDL_AudioDeviceID device = 0;
    std::vector<float> unheard;
};

} // namespace desktop
