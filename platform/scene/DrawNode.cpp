/*
 * Stores quads in their own colours and applies the node's displayed colour and opacity at each
 * draw.
 */
#include "scene/DrawNode.h"

#include "render/Quads.h"
#include "render/Renderer.h"

namespace engine {

void DrawNode::addSolidRect(const Rect& box, Rgba color) {
    shapes.push_back(boxQuad(box, color));
}

void DrawNode::draw(Renderer& renderer, const Transform& toWorld) {
    // Copied, so that the tint does not build up in the stored shapes.
    for (Quad shape : shapes) {
        for (Vertex& corner : shape) {
            const auto [r, g, b, a] = corner.color;
            corner.color = premultiplied(modulate({r, g, b}, displayedColor()), modulate(a, displayedOpacity()));
        }
        renderer.drawQuad({}, toWorld * shape);
    }
}

} // namespace engine
