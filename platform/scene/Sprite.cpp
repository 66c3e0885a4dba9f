#include "scene/Sprite.h"

#include "files/FileSystem.h"
#include "render/Quads.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace engine {
namespace {

/// Below this many points a picture is drawn as one quad: cutting it would save less than its draw calls cost.
constexpr float worthCutting = 128 * 128;

/// The boxes overlap nowhere, so the opaque ones may go first, in one call. They are a copy: drawing may bind the
/// texture, which after a lost context reads its file again.
void drawInParts(const Texture& texture, const Rect& pixels, const Material& look, bool mayReplace,
                 const auto& drawBox) {
    const std::vector<Texture::InkBox> boxes(texture.inkBoxes().begin(), texture.inkBoxes().end());
    Material opaquePaint = look;
    if (mayReplace)
        opaquePaint.blend = blending::replace;
    for (const bool opaquePass : {true, false})
        for (const Texture::InkBox& box : boxes)
            if (box.opaque == opaquePass)
                if (const Rect part = overlap(box.pixels, pixels); part.size.width > 0 && part.size.height > 0)
                    drawBox(opaquePass ? opaquePaint : look, part);
}

} // namespace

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
    setFrame({.texture = shown.texture, .rect = rect, .untrimmedSize = rect.size});
}

Transform Sprite::textureToLocal() const {
    const Rect& rect = shown.rect;
    const Vec2 low = shown.untrimmedSize.center() + shown.offset - rect.size.center();
    Transform place = shown.rotated ? Transform{0, 1, 1, 0, low.x - rect.minY(), low.y - rect.minX()}
                                    : Transform{1, 0, 0, -1, low.x - rect.minX(), low.y + rect.maxY()};
    if (flippedX)
        place = Transform{.a = -1, .tx = shown.untrimmedSize.width} * place;
    if (flippedY)
        place = Transform{.d = -1, .ty = shown.untrimmedSize.height} * place;
    return place;
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (!shown.texture)
        return;
    Material look = material(shown.texture, toWorld);
    const Rgba color = tint();
    Rect pixels = shown.rect;
    if (shown.rotated)
        std::swap(pixels.size.width, pixels.size.height);

    const Size whole = shown.texture->size();
    const Transform toTarget = toWorld * textureToLocal();
    const auto drawBox = [&](const Material& paint, const Rect& box) {
        renderer.drawQuad(paint, toTarget * boxQuad(box, color, {1 / whole.width, 1 / whole.height}));
    };

    // The time of a frame goes into pixels: leave out those that change nothing, and blend only where it shows.
    if (renderer.ignoresTransparent(look)) {
        pixels = overlap(pixels, shown.texture->inkBounds());
        if (color.a == 0 || pixels.size.width == 0 || pixels.size.height == 0)
            return;
        const bool mayReplace = color.a == 255 && look.blend == blending::normal;
        if (mayReplace && shown.texture->isOpaque()) {
            look.blend = blending::replace;
        } else if (!shown.texture->inkBoxes().empty() && std::abs(toTarget.a * toTarget.d - toTarget.b * toTarget.c) *
                                                                 pixels.size.width * pixels.size.height >=
                                                             worthCutting) {
            return drawInParts(*shown.texture, pixels, look, mayReplace, drawBox);
        }
    }
    drawBox(look, pixels);
}

} // namespace engine
