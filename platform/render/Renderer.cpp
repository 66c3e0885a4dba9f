#include "render/Renderer.h"

#include "render/Framebuffer.h"
#include "render/Quads.h"
#include "render/Texture.h"
#include "scene/Node.h"
#include "scene/Screen.h"

#include <GLES2/gl2.h>

#include <array>

namespace engine {
namespace {

constexpr unsigned allStencilBits = 0xff;

/// Below this many points a picture is drawn as one quad: cutting it would save less than its draw calls cost.
constexpr float worthCutting = 128 * 128;

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void setBox(decltype(glViewport) set, const Rect& pixels) {
    set(static_cast<GLint>(pixels.minX()), static_cast<GLint>(pixels.minY()), static_cast<GLsizei>(pixels.size.width),
        static_cast<GLsizei>(pixels.size.height));
}

bool liesOutside(const Quad& quad, Size area) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [low, high] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return right < 0 || left > area.width || high < 0 || low > area.height;
}

} // namespace

Renderer& Renderer::instance() {
    static auto& renderer = *new Renderer;
    return renderer;
}

void Renderer::drawFrame(Node& root) {
    drawCallCount = 0;
    {
        const Screen& screen = Screen::instance();
        const auto frame = push({.area = screen.visibleSize(), .viewport = screen.viewport()});
        viewportFillsSurface = screen.viewport() == Rect{{}, screen.surfaceSize()};
        frameClear = Rgba{0, 0, 0, 255};
        root.visit(*this, {});
        settleFrameClear();
    }
    frameDrawCalls = drawCallCount;
}

void Renderer::releaseDeletedTextures() {
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    if (program == 0) // Nothing was drawn, so nothing is held.
        return;
    // Some drivers keep what the last frame sampled until a draw binds something else: one point, with no texture
    // and no attribute array, that the scissor keeps off every pixel.
    GLint units = 0;
    glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &units);
    for (GLint unit = units - 1; unit >= 0; --unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    for (const auto attribute : {Program::Attribute::Position, Program::Attribute::TexCoord, Program::Attribute::Color})
        glDisableVertexAttribArray(static_cast<GLuint>(attribute));
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    std::array<GLint, 4> box{};
    glGetIntegerv(GL_SCISSOR_BOX, box.data());
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    glDrawArrays(GL_POINTS, 0, 1);
    glScissor(box[0], box[1], box[2], box[3]);
    setEnabled(GL_SCISSOR_TEST, scissored);
    // Drawn before the next frame is recorded, for the reason in bindFramebuffer.
    glFinish();
}

void Renderer::contextRecreated() {
    GlName::forgetAll();
    recreated.send();
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices) {
    if (frameClear)
        settleFrameClear(coversSurface(material, vertices, indices));
    if (!batch.accepts(material, vertices.size())) {
        flush();
        batch.setMaterial(material);
    }
    batch.add(vertices, indices);
}

void Renderer::drawQuad(const Material& material, const Quad& quad) {
    static constexpr std::array<std::uint16_t, 6> halves{0, 1, 2, 0, 2, 3};
    if (!liesOutside(quad, state.area))
        drawTriangles(material, quad, halves);
}

void Renderer::drawFan(const Material& material, std::span<const Vertex> corners) {
    static constexpr std::array<std::uint16_t, 3> triangle{0, 1, 2};
    for (std::size_t last = 2; last < corners.size(); ++last)
        drawTriangles(material, std::array{corners[0], corners[last - 1], corners[last]}, triangle);
}

void Renderer::drawPicture(Material material, Rgba color, Rect pixels, const Transform& pixelsToWorld) {
    Texture& texture = *material.texture;
    const Size whole = texture.size();
    const auto drawBox = [&](const Material& paint, const Rect& box) {
        drawQuad(paint, pixelsToWorld * boxQuad(box, color, {1 / whole.width, 1 / whole.height}));
    };
    if (!ignoresTransparent(material))
        return drawBox(material, pixels);

    // The time of a frame goes into pixels: leave out those that change nothing, and blend only where it shows.
    pixels = overlap(pixels, texture.inkBounds());
    if (color.a == 0 || pixels.size.width == 0 || pixels.size.height == 0)
        return;
    Material opaquePaint = material;
    if (color.a == 255 && material.blend == blending::normal)
        opaquePaint.blend = blending::replace;
    if (texture.isOpaque())
        return drawBox(opaquePaint, pixels);
    const float area = std::abs(pixelsToWorld.a * pixelsToWorld.d - pixelsToWorld.b * pixelsToWorld.c) *
                       pixels.size.width * pixels.size.height;
    if (texture.inkBoxes().empty() || area < worthCutting)
        return drawBox(material, pixels);

    // The boxes overlap nowhere, so the opaque ones may go first, in one call. They are a copy: drawing may bind the
    // texture, which after a lost context reads its file again.
    const std::vector<Texture::InkBox> boxes(texture.inkBoxes().begin(), texture.inkBoxes().end());
    for (const bool opaquePass : {true, false})
        for (const Texture::InkBox& box : boxes)
            if (box.opaque == opaquePass)
                if (const Rect part = overlap(box.pixels, pixels); part.size.width > 0 && part.size.height > 0)
                    drawBox(opaquePass ? opaquePaint : material, part);
}

void Renderer::fillRect(const Rect& box, Rgba color, const Transform& toWorld) {
    drawQuad({}, toWorld * boxQuad(box, color));
}

void Renderer::drawLine(Vec2 from, Vec2 to, float width, Rgba color) {
    drawQuad({}, lineQuad(from, to, width, color));
}

bool Renderer::ignoresTransparent(const Material& material) const {
    using enum BlendFactor;
    const BlendFactor kept = material.blend.destination;
    return !material.program && !state.stencilWritten &&
           (kept == OneMinusSourceAlpha || kept == One || kept == OneMinusSourceColor);
}

Renderer::Scope Renderer::clipTo(const Rect& worldBox) {
    const Rect& view = state.viewport;
    const auto toPixel = [&](float x, float y) {
        return view.origin + Vec2{std::round(x * view.size.width / state.area.width),
                                  std::round(y * view.size.height / state.area.height)};
    };
    const Rect box =
        Rect::between(toPixel(worldBox.minX(), worldBox.minY()), toPixel(worldBox.maxX(), worldBox.maxY()));
    State next = state;
    next.scissor = overlap(state.scissor.value_or(view), box);
    return push(next);
}

Renderer::Scope Renderer::clipTo(Node& stencil, const Transform& parentToWorld, float alphaThreshold) {
    // Each level of nesting takes the next bit. Past the last one, the outer stencils alone cut.
    if (state.stencilTaken == allStencilBits)
        return push(state);
    const unsigned bit = state.stencilTaken + 1;

    State inside = state;
    inside.stencilTaken |= bit;
    {
        State writing = inside;
        writing.stencilWritten = bit;
        writing.alphaThreshold = alphaThreshold;
        const auto scope = push(writing);
        // The bits above are free, and GL clears all bits faster than some.
        glStencilMask(allStencilBits & ~(bit - 1));
        glClear(GL_STENCIL_BUFFER_BIT);
        glStencilMask(bit);
        stencil.visit(*this, parentToWorld);
    }
    inside.stencilTested |= bit;
    return push(inside);
}

Renderer::Scope Renderer::drawInto(Framebuffer& framebuffer, Size area) {
    return push({.target = &framebuffer, .area = area, .viewport = {{}, framebuffer.texture()->size()}});
}

void Renderer::clear(Rgba color) {
    settleFrameClear();
    flush();
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::flush() {
    if (!batch.isEmpty()) {
        const Material material = batch.material();
        if (programFor(material).use(state.area)) {
            (material.texture ? *material.texture : plainWhite()).bind();
            batch.draw();
            ++drawCallCount;
        }
    }
    batch.clear();
}

Renderer::Scope Renderer::push(const State& next) {
    flush();
    settleFrameClear();
    outerStates.push_back(std::exchange(state, next));
    applyState();
    return Scope(*this);
}

void Renderer::pop() {
    flush();
    state = outerStates.back();
    outerStates.pop_back();
    applyState();
}

void Renderer::bindFramebuffer(unsigned name) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    if (static_cast<unsigned>(bound) != name)
        awaitTargetChange();
    glBindFramebuffer(GL_FRAMEBUFFER, name);
}

void Renderer::awaitTargetChange() {
    // A software driver records draws into a list, hands it to its drawing threads at each change of target (another
    // framebuffer, or a buffer attached to the bound one), and records on into the first list that is already drawn,
    // or else a new one. A list lets go of the textures it sampled only when it is recorded into again, and the lists
    // beyond the first seldom are: each would keep a left page's pictures for many pages. Waiting here keeps every
    // frame in the first list.
    glFinish();
}

void Renderer::applyState() {
    if (state.target)
        state.target->bind(state.stencilTaken != 0);
    else
        bindFramebuffer(0);
    setBox(glViewport, state.viewport);

    setEnabled(GL_SCISSOR_TEST, state.scissor.has_value());
    if (state.scissor)
        setBox(glScissor, *state.scissor);

    setEnabled(GL_STENCIL_TEST, state.stencilTaken != 0);
    glStencilFunc(GL_EQUAL, allStencilBits, state.stencilTested);
    glStencilOp(GL_KEEP, GL_KEEP, state.stencilWritten ? GL_REPLACE : GL_KEEP);
    glStencilMask(state.stencilWritten);
    const bool paints = !state.stencilWritten;
    glColorMask(paints, paints, paints, paints);
    if (!paints)
        stencilProgram->set("u_alphaThreshold", state.alphaThreshold < 1 ? state.alphaThreshold : -1);
}

void Renderer::settleFrameClear(bool covered) {
    if (const auto color = std::exchange(frameClear, std::nullopt); color && !covered)
        clear(*color);
}

bool Renderer::coversSurface(const Material& material, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices) const {
    // Unblended, every pixel under the quad is written whatever was there; a custom program might discard some.
    static constexpr std::array<std::uint16_t, 6> halves{0, 1, 2, 0, 2, 3};
    if (!viewportFillsSurface || material.blend != blending::replace || material.program || vertices.size() != 4 ||
        !std::ranges::equal(indices, halves))
        return false;
    const auto [left, right] =
        std::minmax({vertices[0].position.x, vertices[1].position.x, vertices[2].position.x, vertices[3].position.x});
    const auto [low, high] =
        std::minmax({vertices[0].position.y, vertices[1].position.y, vertices[2].position.y, vertices[3].position.y});
    const Rect box = Rect::between({left, low}, {right, high});
    const auto isCorner = [&box](Vec2 point) {
        return (point.x == box.minX() || point.x == box.maxX()) && (point.y == box.minY() || point.y == box.maxY());
    };
    // Four corners round the edge: each is across from the one two further on.
    const bool isUpright =
        std::ranges::all_of(vertices, [&](const Vertex& corner) { return isCorner(corner.position); }) &&
        vertices[0].position.x != vertices[2].position.x && vertices[0].position.y != vertices[2].position.y &&
        vertices[1].position.x != vertices[3].position.x && vertices[1].position.y != vertices[3].position.y;
    return isUpright && left <= 0 && low <= 0 && right >= state.area.width && high >= state.area.height;
}

Program& Renderer::programFor(const Material& material) const {
    if (state.stencilWritten)
        return *stencilProgram;
    return material.program ? *material.program : *standardProgram;
}

Texture& Renderer::plainWhite() {
    if (!whiteTexture) {
        Image pixel(1, 1);
        pixel.row(0)[0] = Rgba{};
        whiteTexture = Texture::fromImage(std::move(pixel));
    }
    return *whiteTexture;
}

} // namespace engine
