#pragma once

#include "render/Blend.h"

#include <optional>

namespace engine {

/// The blend that two GL factors from a file stand for; nothing unless both are known.
constexpr std::optional<Blend> storedBlend(int source, int destination) {
    const auto isFactor = [](int value) {
        const auto isBetween = [value](BlendFactor first, BlendFactor last) {
            return value >= static_cast<int>(first) && value <= static_cast<int>(last);
        };
        return isBetween(BlendFactor::Zero, BlendFactor::One) ||
               isBetween(BlendFactor::SourceColor, BlendFactor::OneMinusDestinationColor);
    };
    if (!isFactor(source) || !isFactor(destination))
        return std::nullopt;
    return Blend{static_cast<BlendFactor>(source), static_cast<BlendFactor>(destination)};
}

} // namespace engine
