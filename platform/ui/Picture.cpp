/*
 * Draws a texture as a single quad, or nothing when the tint is fully transparent and the renderer
 * can ignore that.
 */
#include "ui/Picture.h"

#include "render/Quads.h"
#include "render/Renderer.h"

namespace engine {

void drawPicture(Renderer& renderer, Texture* texture, const Rect& box, Rgba tint, const Transform& toWorld) {
    const Material material{texture};
    if (!texture || (tint.a == 0 && renderer.ignoresTransparent(material)))
        return;
    // The negative height turns the picture upright: texture row 0 lands on the box's upper edge.
    const Transform fromTexture{box.size.width, 0, 0, -box.size.height, box.minX(), box.maxY()};
    renderer.drawQuad(material, toWorld * fromTexture * boxQuad({{}, {1, 1}}, tint, {1, 1}));
}

} // namespace engine
