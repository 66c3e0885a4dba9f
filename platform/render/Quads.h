/*
 * Builds quads from boxes and lines and moves them by a transform, for the renderer to draw; all
 * of it is arithmetic with no state.
 */
#pragma once

#include "render/Batch.h"

namespace engine {

/// What two boxes share; it has no area when they lie apart.
constexpr Rect overlap(const Rect& one, const Rect& other) {
    // Held within `one` even when the boxes lie apart: for 0 to 10 and 20 to 30 both ends become
    // 10, so the width is 0 and not negative.
    const Vec2 low{std::clamp(other.minX(), one.minX(), std::max(one.minX(), one.maxX())),
                   std::clamp(other.minY(), one.minY(), std::max(one.minY(), one.maxY()))};
    return Rect::between(low, {std::max(low.x, std::min(one.maxX(), other.maxX())),
                               std::max(low.y, std::min(one.maxY(), other.maxY()))});
}

/// Its texture coordinates are its positions times `toTexture`.
constexpr Quad boxQuad(const Rect& box, Rgba color, Vec2 toTexture = {}) {
    const auto corner = [&](float x, float y) { return Vertex{{x, y}, Vec2{x, y} * toTexture, color}; };
    return {corner(box.minX(), box.minY()), corner(box.maxX(), box.minY()), corner(box.maxX(), box.maxY()),
            corner(box.minX(), box.maxY())};
}

inline Quad lineQuad(Vec2 from, Vec2 to, float width, Rgba color) {
    const Vec2 along = to - from;
    // Half the width, square to the line: (0, 1) for (0, 0) to (10, 0) at width 2. Equal ends
    // would divide by zero.
    const Vec2 aside = from == to ? Vec2{} : Vec2{-along.y, along.x} * (width / 2 / along.length());
    return {{{from - aside, {}, color}, {to - aside, {}, color}, {to + aside, {}, color}, {from + aside, {}, color}}};
}

constexpr Quad operator*(const Transform& transform, Quad quad) {
    for (Vertex& corner : quad)
        corner.position = transform * corner.position;
    return quad;
}

} // namespace engine
