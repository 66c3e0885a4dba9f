// Pages step their emitters by hand as they enter. That should cost less than one of their pictures.

#include "bench/Allocations.h"
#include "bench/Ratio.h"
#include "drive/Picture.h"
#include "drive/TemporaryFolder.h"
#include "files/FileSystem.h"
#include "particles/ParticleSystem.h"
#include "render/Image.h"

using namespace engine;

namespace {

/// A graded sky with a little grain, the size of a tablet page.
std::string fullPagePng() {
    const drive::TemporaryFolder folder;
    const auto file = folder.path() / "page.png";
    const drive::Picture page(1536, 2048, [](int x, int y) {
        const int shade = y / 10 + (x * 7 + y * 13) % 5;
        return Rgba{static_cast<std::uint8_t>(shade / 2), static_cast<std::uint8_t>(shade), 160, 255};
    });
    page.savePng(file);
    return files::read(file.string()).value_or("");
}

void prewarmParticles(benchmark::State& state) {
    const std::string png = fullPagePng();
    if (!Image::decode(png))
        return state.SkipWithError("The page's picture could not be written");

    const auto sparks = makeRef<ParticleSystem>(EmitterSettings{.totalParticles = 200,
                                                                .life = {4, 1},
                                                                .positionVariance = {300, 50},
                                                                .angle = {90, 30},
                                                                .gravity = {0, -20},
                                                                .speed = {80, 20}});
    sparks->prewarm(100, 0.1s);

    std::size_t allocations = 0;
    const auto prewarm = [&] {
        const std::size_t before = bench::allocationCount();
        sparks->prewarm(4000, 0.1s);
        allocations += bench::allocationCount() - before;
    };
    bench::compare(state, prewarm, [&] { benchmark::DoNotOptimize(Image::decode(png)); });
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["particles"] = static_cast<double>(sparks->particles().size());
}
BENCHMARK(prewarmParticles)->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace
