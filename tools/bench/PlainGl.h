#pragma once

#include "render/Batch.h"

namespace bench {

/// The least that GL needs to draw blended, textured quads: the yardstick for the renderer.
class PlainGl {
public:
    /// World points from (0, 0) to `area` fill the viewport, which is the whole surface unless given.
    explicit PlainGl(engine::Size area, std::optional<engine::Rect> viewport = {});

    static unsigned upload(const engine::Image& image);

    /// Clears, then uses.
    void beginFrame() const;
    /// Takes GL back from whoever else drew.
    void use() const;
    /// The boxes in one draw call, each showing the whole texture.
    void draw(unsigned texture, std::span<const engine::Rect> boxes);
    /// The quads in one draw call, as they come.
    void draw(unsigned texture, std::span<const engine::Quad> corners);

private:
    engine::Size size;
    engine::Rect viewport;
    unsigned program;
    std::vector<engine::Quad> quads;
    std::vector<std::uint16_t> indices;
};

} // namespace bench
