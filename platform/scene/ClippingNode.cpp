/*
 * Draws a node and its children through the clip its stencil sets, or nothing when hidden or
 * without a stencil.
 */
#include "scene/ClippingNode.h"

#include "render/Renderer.h"

namespace engine {

void ClippingNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible() || !stencil())
        return;
    const Transform toWorld = parentToWorld * localToParent();
    // Kept in a local so that it lives until the drawing below is done.
    const auto clip = renderer.clipTo(*stencil(), toWorld, threshold);
    drawWithChildren(renderer, toWorld);
}

} // namespace engine
