#pragma once

#include <cstdint>

namespace engine::audio {

/// Names an object of the mixer. No id is given out twice, so a stale one can never reach a newer object.
enum class Id : std::uint64_t { None };

/// A moment on the mixer's clock, in frames rendered so far.
using Clock = std::uint64_t;

} // namespace engine::audio
