#pragma once

#include "render/Texture.h"

namespace engine {

/// A picture within a texture, which a sheet may have trimmed of its transparent margins and turned.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;            ///< From the texture's top left; its size is that of the upright picture.
    bool rotated = false; ///< Stored a quarter turn clockwise.
    Vec2 offset;          ///< From the centre of the untrimmed picture to the centre of what is left, y up.
    Size untrimmedSize;

    /// The whole texture; an empty frame for null.
    static SpriteFrame of(Ref<Texture> texture) {
        const Size size = texture ? texture->size() : Size{};
        return {.texture = std::move(texture), .rect = {{}, size}, .untrimmedSize = size};
    }
};

} // namespace engine
