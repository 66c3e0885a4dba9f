/*
 * Measures how fast the mixer renders eight looping tracks together. The setup starts them through
 * the FMOD interface, and only the render calls into one reused buffer are timed.
 */
#include "audio/FMOD.h"
#include "audio/Output.h"
#include "device/Host.h"

#include <benchmark/benchmark.h>

namespace {

/// Eight of the sample book's music loops, decoded and resampled. Each pass mixes one second.
void mixEightStreams(benchmark::State& state) {
    engine::host().assetRoot = BOOK_SAMPLE_DIR;
    const FMOD::System system = FMOD::System_Create();
    system.init(8);
    std::vector<FMOD::OwnedSound> sounds;
    for (int track = 0; track < 8; ++track) {
        const FMOD::Sound sound = sounds.emplace_back(system.createSound("BSO/track" + std::to_string(track) + ".ogg"));
        sound.setMode(FMOD_LOOP_NORMAL);
        if (!system.playSound(sound))
            return state.SkipWithError("the sample book has not been built");
    }
    system.update();

    std::vector<float> second(engine::audio::sampleRate * engine::audio::channelCount);
    for ([[maybe_unused]] auto iteration : state)
        engine::audio::render(second);
    // A rate is the value divided by the measured time. As a pass is one second of sound, 200
    // passes in 0.5 s give 400.
    state.counters["times_real_time"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(mixEightStreams)->Unit(benchmark::kMillisecond);

} // namespace
