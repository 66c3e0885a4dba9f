// A page at rest still runs its actions, timers and per-frame work every frame: none of that may allocate.

#include "actions/Actions.h"
#include "bench/Allocations.h"
#include "scene/Director.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

struct Ticking : Node {
    void update(float dt) override { elapsed += dt; }
    float elapsed = 0;
};

void steadyActions(benchmark::State& state) {
    auto* scene = create<Scene>();
    Director::instance().replaceScene(scene);
    for (int index = 0; index < 2000; ++index) {
        auto* node = create<Ticking>();
        node->scheduleUpdate();
        // One round takes 2.7 s: 1 s out, 0.7 s for the longer of the paired actions, 1 s back,
        // and a call that takes no time.
        node->run(repeatForever(sequence(moveBy(1s, {10, 0}), together(fadeTo(0.5s, 100), rotateBy(0.7s, 30)),
                                         sineInOut(moveBy(1s, {-10, 0})), call([] {}))));
        node->schedule("beat", 0.25s, [] {});
        scene->addChild(node);
    }
    const auto frame = [] { Director::instance().step(1.0f / 60); };
    // 180 frames are 3 s, longer than a round of 2.7 s, so every action has started over once and
    // the timers have fired before counting begins.
    for (int warmUp = 0; warmUp < 180; ++warmUp)
        frame();

    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Read right around the frame, so that allocations of the benchmark loop itself stay out.
        const std::size_t before = bench::allocationCount();
        frame();
        allocations += bench::allocationCount() - before;
    }
    // The sum over all the iterations, not a mean, so even one allocation shows.
    state.counters["allocations"] = static_cast<double>(allocations);
    Director::instance().end();
}
BENCHMARK(steadyActions)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
