#pragma once

#include <cstdint>

namespace engine {

/// The values are GL's, so that factors read from a file convert with a cast.
enum class BlendFactor : std::uint16_t {
    Zero = 0,
    One = 1,
    SourceColor = 0x300,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationAlpha,
    OneMinusDestinationAlpha,
    DestinationColor,
    OneMinusDestinationColor
};

/// How a drawn pixel joins the one beneath, in all four channels. Textures and vertex colours are premultiplied.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

namespace blending {

inline constexpr Blend normal;
inline constexpr Blend replace{BlendFactor::One, BlendFactor::Zero};
inline constexpr Blend additive{BlendFactor::SourceAlpha, BlendFactor::One};
inline constexpr Blend multiply{BlendFactor::DestinationColor, BlendFactor::OneMinusSourceAlpha};
inline constexpr Blend erase{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};

} // namespace blending
} // namespace engine
