#pragma once

#include "render/Texture.h"

namespace engine {

/// A texture that can be drawn into; see Renderer::drawInto. The bottom of the drawing is the texture's first row.
class Framebuffer {
public:
    /// The size is cut to whole pixels, at least one each way. It starts transparent.
    Framebuffer(Size pixels, PixelFormat format);

    Texture* texture() const { return color; }

    /// The stencil buffer is made when it is first asked for: most framebuffers never need one.
    void bind(bool withStencil);

private:
    Ref<Texture> color;
    GlName name{GlName::Kind::Framebuffer};
    GlName stencil{GlName::Kind::Renderbuffer};
};

} // namespace engine
