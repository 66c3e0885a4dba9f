/*
 * Joins a colour texture to a framebuffer object that is made on the first bind. When the context
 * is lost both GL names read as empty, so the next bind builds and attaches them again.
 */
#include "render/Framebuffer.h"

#include "render/Renderer.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

int wholePixels(float length) {
    // A length of 0.4 becomes 1, as GL cannot draw into an attachment without pixels.
    return std::max(static_cast<int>(length), 1);
}

} // namespace

Framebuffer::Framebuffer(Size pixels, PixelFormat format)
    : color(Texture::blank(wholePixels(pixels.width), wholePixels(pixels.height), format)) {}

void Framebuffer::bind(bool withStencil) {
    const bool isNew = !name;
    if (isNew)
        name.generate();
    Renderer::bindFramebuffer(name);
    if (isNew)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->bind(), 0);

    if (withStencil && !stencil) {
        // Asked for once the framebuffer is drawn into, as when a clip begins halfway through a page.
        Renderer::awaitTargetChange();
        // GLES2 requires all attachments to share one size, so the stencil takes the texture's.
        const Size size = color->size();
        stencil.generate();
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, wholePixels(size.width), wholePixels(size.height));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    }
}

} // namespace engine
