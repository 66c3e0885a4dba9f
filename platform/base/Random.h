#pragma once

#include "base/Time.h"

#include <cstddef>
#include <cstdint>

namespace engine {

/// There is one random source, so one seed repeats a whole run. Unseeded, every run differs. Main thread only.
void seedRandom(std::uint32_t seed);

/// In [0, 1): never 1.
float randomFraction();

/// from + r (to - from), with a fresh fraction r.
float randomBetween(float from, float to);
Seconds randomBetween(Seconds from, Seconds to);

/// Below `count`; 0 when that is 0.
std::size_t randomIndex(std::size_t count);

} // namespace engine
