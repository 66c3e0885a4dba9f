/*
 * Collects vertices and indices in memory and draws them in one call, straight from there. Callers
 * ask accepts() before add(), and draw() needs a batch that is not empty, since it takes the
 * address of the first vertex.
 */
#include "render/Batch.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

void feed(Program::Attribute attribute, GLint components, GLenum type, const void* first) {
    const auto index = static_cast<GLuint>(attribute);
    glEnableVertexAttribArray(index);
    // Only bytes are normalised, so a colour channel of 255 reaches the shader as 1.0.
    glVertexAttribPointer(index, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), first);
}

} // namespace

void Batch::setMaterial(const Material& material) {
    texture = material.texture;
    blend = material.blend;
    program = material.program;
}

void Batch::add(std::span<const Vertex> corners, std::span<const std::uint16_t> triangles) {
    const std::size_t first = vertices.size();
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Indices count from the caller's first corner: with 4 vertices already held, 2 becomes 6. The
    // limit of 65536 vertices keeps the sum within 16 bits.
    for (const std::uint16_t index : triangles)
        indices.push_back(static_cast<std::uint16_t>(first + index));
}

void Batch::draw() const {
    if (blend == blending::replace) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(static_cast<GLenum>(blend.source), static_cast<GLenum>(blend.destination));
    }
    // Every vertex is new in every frame, so a buffer object would only add a copy.
    feed(Program::Attribute::Position, 2, GL_FLOAT, &vertices.front().position);
    feed(Program::Attribute::TexCoord, 2, GL_FLOAT, &vertices.front().texCoord);
    feed(Program::Attribute::Color, 4, GL_UNSIGNED_BYTE, &vertices.front().color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
}

void Batch::clear() {
    // Lets go of the texture and program, while the vectors keep their capacity.
    setMaterial({});
    vertices.clear();
    indices.clear();
}

} // namespace engine
