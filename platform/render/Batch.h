#pragma once

#include "render/Blend.h"
#include "render/Program.h"

namespace engine {

struct Vertex {
    Vec2 position; ///< In world space.
    Vec2 texCoord; ///< (0, 0) at the texture's top left.
    Rgba color;    ///< Premultiplied.
};

/// Corners in order round the edge, either way.
using Quad = std::array<Vertex, 4>;

struct Material {
    Texture* texture = nullptr; ///< None is plain white.
    Blend blend;
    Program* program = nullptr; ///< None is the standard one.

    bool operator==(const Material&) const = default;
};

/// Triangles of one material that go to GL in one call. Its storage is reused from call to call.
class Batch {
public:
    static constexpr std::size_t maxVertices = 1 << 16;

    bool isEmpty() const { return indices.empty(); }
    bool accepts(const Material& wanted, std::size_t vertexCount) const {
        return wanted == material() && vertices.size() + vertexCount <= maxVertices;
    }

    Material material() const { return {texture, blend, program}; }
    void setMaterial(const Material& material);

    void add(std::span<const Vertex> corners, std::span<const std::uint16_t> triangles);

    /// With the program and textures that GL has bound.
    void draw() const;
    void clear();

private:
    Ref<Texture> texture;
    Blend blend;
    Ref<Program> program;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
};

} // namespace engine
