#include "ui/Picture.h"

#include "render/Renderer.h"

namespace engine {

void drawPicture(Renderer& renderer, Texture* texture, const Rect& box, Rgba tint, const Transform& toWorld) {
    const Material material{texture};
    if (!texture || (tint.a == 0 && renderer.ignoresTransparent(material)))
        return;
    const auto corner = [&](float x, float y) {
        return Vertex{toWorld * (box.origin + box.size.toVec2() * Vec2{x, y}), {x, 1 - y}, tint};
    };
    renderer.drawQuad(material, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

} // namespace engine
