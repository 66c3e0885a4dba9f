#include "base/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& source() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

} // namespace

void seedRandom(std::uint32_t seed) {
    source().seed(seed);
}

float randomFraction() {
    // 24 bits are all that a float holds; more could round up to 1.
    return static_cast<float>(source()() >> 8) / (1 << 24);
}

float randomBetween(float from, float to) {
    return from + randomFraction() * (to - from);
}

Seconds randomBetween(Seconds from, Seconds to) {
    return Seconds(randomBetween(from.count(), to.count()));
}

std::size_t randomIndex(std::size_t count) {
    return static_cast<std::size_t>(static_cast<double>(randomFraction()) * static_cast<double>(count));
}

} // namespace engine
