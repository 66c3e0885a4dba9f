/*
 * Shows a rectangle of a texture as a node. The ways of giving it a picture lead to setFrame,
 * which also sets the node's size, and draw then maps texture pixels into local space through
 * textureToLocal.
 */
#include "scene/Sprite.h"

#include "files/FileSystem.h"
#include "render/Quads.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite* Sprite::fromFile(std::string_view path) {
    return fromTexture(TextureCache::instance().load(path));
}

Sprite* Sprite::fromOptionalFile(std::string_view path) {
    return files::exists(path) ? fromFile(path) : nullptr;
}

Sprite* Sprite::fromTexture(Ref<Texture> texture) {
    return texture ? fromFrame(SpriteFrame::of(std::move(texture))) : nullptr;
}

Sprite* Sprite::fromFrame(SpriteFrame frame) {
    auto* sprite = create<Sprite>();
    sprite->setFrame(std::move(frame));
    return sprite;
}

void Sprite::setFrame(SpriteFrame frame) {
    shown = std::move(frame);
    setSize(shown.untrimmedSize);
}

bool Sprite::setFile(std::string_view path) {
    const Ref<Texture> texture = TextureCache::instance().load(path);
    if (texture)
        setFrame(SpriteFrame::of(texture));
    return texture != nullptr;
}

void Sprite::setTextureRect(const Rect& rect) {
    // Trim offset and rotation fall back to their defaults, so the rectangle fills the sprite.
    setFrame({.texture = shown.texture, .rect = rect, .untrimmedSize = rect.size});
}

Transform Sprite::textureToLocal() const {
    const Rect& rect = shown.rect;
    // The lower left corner of the trimmed picture inside the untrimmed box: for 100 x 80, offset
    // (5, 0) and a 60 x 40 rectangle it is (25, 20).
    const Vec2 low = shown.untrimmedSize.center() + shown.offset - rect.size.center();
    Transform place = shown.rotated ? Transform{0, 1, 1, 0, low.x - rect.minY(), low.y - rect.minX()}
                                    : Transform{1, 0, 0, -1, low.x - rect.minX(), low.y + rect.maxY()};
    // Mirrors about the untrimmed box, so the trim offset is mirrored too: a picture across 25..85
    // of 100 moves to 15..75.
    if (flippedX)
        place = Transform{.a = -1, .tx = shown.untrimmedSize.width} * place;
    if (flippedY)
        place = Transform{.d = -1, .ty = shown.untrimmedSize.height} * place;
    return place;
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (!shown.texture)
        return;
    Rect pixels = shown.rect;
    // The frame's size is that of the upright picture; a rotated one lies on its side in the
    // texture.
    if (shown.rotated)
        std::swap(pixels.size.width, pixels.size.height);
    renderer.drawPicture(material(shown.texture, toWorld), tint(), pixels, toWorld * textureToLocal());
}

} // namespace engine
