/*
 * Ties an offscreen framebuffer to a child sprite that displays its texture.
 */
#include "scene/RenderTexture.h"

namespace engine {

RenderTexture::RenderTexture(Size pixels, PixelFormat format)
    : framebuffer(pixels, format), display(makeRef<Sprite>()) {
    display->setFrame(SpriteFrame::of(texture()));
    display->setFlippedY(true);
    Node::addChild(display);
}

void RenderTexture::clear(Rgba color) {
    // Named so that the scope lasts until the method ends; an unnamed result would end before the
    // clear.
    const auto target = open();
    Renderer::instance().clear(color);
}

Renderer::Scope RenderTexture::open() {
    return Renderer::instance().drawInto(framebuffer, texture()->size());
}

} // namespace engine
