/*
 * Colours of 8 bits a channel, opaque white by default, with the integer arithmetic to tint and
 * premultiply them.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Rgba&) const = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Rgba transparent{0, 0, 0, 0};

/// The product of two channels, each read as a fraction of 255.
constexpr std::uint8_t modulate(std::uint8_t left, std::uint8_t right) {
    // Adding 127 rounds to the nearest: 10 and 20 give 327 / 255 = 1, where 200 / 255 would give
    // 0.
    return static_cast<std::uint8_t>((left * right + 127) / 255);
}

constexpr Color modulate(Color left, Color right) {
    return {modulate(left.r, right.r), modulate(left.g, right.g), modulate(left.b, right.b)};
}

constexpr Rgba premultiplied(Color color, std::uint8_t opacity) {
    // No colour channel exceeds the opacity: 200 at opacity 128 becomes 100, and opacity 0 gives
    // transparent.
    return {modulate(color.r, opacity), modulate(color.g, opacity), modulate(color.b, opacity), opacity};
}

} // namespace engine
