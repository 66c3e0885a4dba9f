#include "bench/PlainGl.h"

#include <GLES2/gl2.h>

using namespace engine;

namespace bench {
namespace {

constexpr const char* vertexSource = R"(
attribute vec2 position; attribute vec2 texCoord; attribute vec4 color;
uniform vec2 toClip;
varying vec2 at; varying vec4 tint;
void main() { gl_Position = vec4(position * toClip - 1.0, 0.0, 1.0); at = texCoord; tint = color; })";

constexpr const char* fragmentSource = R"(
precision highp float;
uniform sampler2D picture;
varying vec2 at; varying vec4 tint;
void main() { gl_FragColor = texture2D(picture, at) * tint; })";

} // namespace

PlainGl::PlainGl(Size area, std::optional<Rect> shownIn)
    : size(area), viewport(shownIn.value_or(Rect{{}, area})), program(glCreateProgram()) {
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    GLuint location = 0;
    for (const char* attribute : {"position", "texCoord", "color"}) {
        glEnableVertexAttribArray(location);
        glBindAttribLocation(program, location++, attribute);
    }
    glLinkProgram(program);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "toClip"), 2 / size.width, 2 / size.height);
}

unsigned PlainGl::upload(const Image& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    return texture;
}

void PlainGl::beginFrame() const {
    use();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void PlainGl::use() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(static_cast<GLint>(viewport.minX()), static_cast<GLint>(viewport.minY()),
               static_cast<GLsizei>(viewport.size.width), static_cast<GLsizei>(viewport.size.height));
    for (const GLenum unused : {GL_SCISSOR_TEST, GL_STENCIL_TEST})
        glDisable(unused);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glUseProgram(program);
    for (GLuint location = 0; location < 3; ++location)
        glEnableVertexAttribArray(location);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void PlainGl::draw(unsigned texture, std::span<const Rect> boxes) {
    quads.clear();
    for (const Rect& box : boxes)
        quads.push_back({{{{box.minX(), box.maxY()}, {0, 0}},
                          {{box.maxX(), box.maxY()}, {1, 0}},
                          {{box.maxX(), box.minY()}, {1, 1}},
                          {{box.minX(), box.minY()}, {0, 1}}}});
    draw(texture, std::span<const Quad>(quads));
}

void PlainGl::draw(unsigned texture, std::span<const Quad> corners) {
    if (corners.empty())
        return;
    for (std::size_t quad = indices.size() / 6; quad < corners.size(); ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<std::uint16_t>(4 * quad + corner));

    const Vertex& first = corners.front().front();
    glBindTexture(GL_TEXTURE_2D, texture);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * corners.size()), GL_UNSIGNED_SHORT, indices.data());
}

} // namespace bench
