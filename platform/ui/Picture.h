#pragma once

#include "render/Texture.h"

namespace engine {

class Renderer;

/// Stretches a whole texture over a box of a node's space. Without a texture nothing is drawn.
void drawPicture(Renderer& renderer, Texture* texture, const Rect& box, Rgba tint, const Transform& toWorld);

/// A box of `size` about the middle of `area`.
constexpr Rect centeredIn(Size area, Size size) {
    return {area.center() - size.center(), size};
}

} // namespace engine
