/*
 * Passes each call to the one mixer, whose lock is held until the result is built.
 */
#include "audio/Output.h"

#include "audio/Mixer.h"

namespace engine::audio {

void render(std::span<float> interleavedStereo) {
    Mixer::lock()->render(interleavedStereo);
}

Stats stats() {
    return Mixer::lock()->stats();
}

std::vector<Loop> loops() {
    return Mixer::lock()->loops();
}

} // namespace engine::audio
