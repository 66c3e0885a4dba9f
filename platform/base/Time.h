#pragma once

#include <chrono>

// Durations are written with their unit everywhere: fadeOut(2.25s).
using namespace std::chrono_literals;

namespace engine {

/// A length of time. Only the frame time `dt`, which feeds plain arithmetic, is a bare float of seconds.
using Seconds = std::chrono::duration<float>;

/// Sums of frame times are not exact: a moment this close counts as reached, so that nothing comes a frame late.
inline constexpr Seconds timeTolerance{1e-4f};

} // namespace engine
