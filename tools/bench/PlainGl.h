#pragma once

#include "render/Batch.h"

namespace bench {

/// The least that GL needs to draw blended, textured quads: the yardstick for the renderer.
class PlainGl {
public:
    explicit PlainGl(engine::Size surface);

    static unsigned upload(const engine::Image& image);

    void beginFrame() const;
    /// The boxes in one draw call, each showing the whole texture.
    void draw(unsigned texture, std::span<const engine::Rect> boxes);

private:
    engine::Size size;
    unsigned program;
    std::vector<engine::Quad> quads;
    std::vector<std::uint16_t> indices;
};

} // namespace bench
