/*
 * Poses one run of an animation and, while it mixes in, the older runs beneath it.
 */
#include "skeleton/Playback.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Playback::apply(Channels& channels) const {
    if (outgoing)
        outgoing->apply(channels);
    if (!isPosed)
        return;
    const double duration = animation.duration;
    // Wraps a loop: with a duration of 2, time 5 gives 5 - 2 * 2 = 1.
    const double timeInPass =
        repeats() ? posedTime - duration * std::floor(posedTime / duration) : std::clamp(posedTime, 0.0, duration);
    animation.apply(channels, static_cast<float>(timeInPass), outgoing ? mixElapsed / mixDuration : 1);
}

void Playback::advanceMix(float dt) {
    if (!outgoing)
        return;
    mixElapsed += std::max(dt, 0.f);
    if (mixElapsed >= mixDuration) {
        outgoing.reset();
        return;
    }
    outgoing->time += dt * outgoing->timeScale;
    outgoing->posedTime = outgoing->time;
    outgoing->isPosed = true;
    // The outgoing entry may itself be mixing in over another, so the step goes on down the chain.
    outgoing->advanceMix(dt);
}

} // namespace engine
