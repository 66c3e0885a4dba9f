#pragma once

#include <chrono>

// Durations are written with their unit everywhere: fadeOut(2.25s).
using namespace std::chrono_literals;

namespace engine {

/// A length of time. Only the frame time `dt`, which feeds plain arithmetic, is a bare float of seconds.
using Seconds = std::chrono::duration<float>;

} // namespace engine
