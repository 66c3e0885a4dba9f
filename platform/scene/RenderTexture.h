#pragma once

#include "render/Framebuffer.h"
#include "render/Renderer.h"
#include "scene/Sprite.h"

namespace engine {

/// A picture that nodes are drawn into, at any time, and that keeps its pixels. It starts transparent.
class RenderTexture : public Node {
public:
    /// The size is cut to whole pixels; one pixel is one point, and (0, 0) is the bottom left.
    explicit RenderTexture(Size pixels, PixelFormat format = PixelFormat::Rgba8888);

    /// Its child, which shows the picture upright and centred on this node's position.
    Sprite* sprite() const { return display; }
    /// A plain sprite shows it upside down.
    Texture* texture() const { return framebuffer.texture(); }

    void clear(Rgba color = transparent);

    /// Draws the subtree as it is now, placed by the node's own transform alone.
    void capture(Node& node) { captureAll(std::array{&node}); }

    /// The same for a range of pointers to nodes, in one pass.
    void captureAll(const auto& nodes) {
        const auto target = open();
        for (Node* node : nodes)
            node->visit(Renderer::instance(), {});
    }

private:
    Renderer::Scope open();

    Framebuffer framebuffer;
    Ref<Sprite> display;
};

} // namespace engine
