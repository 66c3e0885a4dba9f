#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

/// Runs the two in turns, so that both meet the same load, and reports their median times and the ratio of those.
/// `reset`, untimed, runs before each of them.
void compare(benchmark::State& state, auto&& ours, auto&& baseline, auto&& reset) {
    using Clock = std::chrono::steady_clock;
    const auto time = [&](auto& work) {
        reset();
        const auto start = Clock::now();
        work();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    const auto median = [](std::vector<double>& times) {
        std::ranges::sort(times);
        return times[times.size() / 2];
    };

    std::vector<double> ourTimes;
    std::vector<double> baselineTimes;
    for ([[maybe_unused]] auto iteration : state) {
        ourTimes.push_back(time(ours));
        baselineTimes.push_back(time(baseline));
    }
    state.counters["ours_ms"] = median(ourTimes);
    state.counters["baseline_ms"] = median(baselineTimes);
    state.counters["ratio"] = median(ourTimes) / median(baselineTimes);
}

void compare(benchmark::State& state, auto&& ours, auto&& baseline) {
    compare(state, ours, baseline, [] {});
}

} // namespace bench
