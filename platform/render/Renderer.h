#pragma once

#include "base/Event.h"
#include "render/Batch.h"

namespace engine {

class Framebuffer;
class Node;

/// Draws with OpenGL ES 2, in the order of the calls. Neighbouring calls of one material become one draw call.
class Renderer {
public:
    /// Undoes a clip or a change of target when it ends: `const auto clip = renderer.clipTo(box);`
    class [[nodiscard]] Scope {
    public:
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { renderer.pop(); }

    private:
        friend class Renderer;
        explicit Scope(Renderer& owner) : renderer(owner) {}

        Renderer& renderer;
    };

    static Renderer& instance();

    // For the host

    /// Clears the surface and draws the tree in the screen's viewport. The host presents the result.
    void drawFrame(Node& root);
    /// Of the last frame.
    int drawCalls() const { return frameDrawCalls; }

    /// Lets the driver free the textures deleted since the last frame now, rather than when it next draws: a page's
    /// pictures would otherwise still hold their memory while the next page's are loaded.
    void releaseDeletedTextures();

    /// Saves what was drawn into textures. Call it while the context still exists, whenever it may soon be lost.
    void prepareForContextLoss() { contextEnding.send(); }
    /// A new context is current in place of a lost one. Textures and programs return as they are next used.
    void contextRecreated();

    Event<> contextEnding;
    Event<> recreated;

    // For nodes, in world space

    /// Three indices a triangle.
    void drawTriangles(const Material& material, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices);
    /// One that lies outside the target is dropped.
    void drawQuad(const Material& material, const Quad& quad);
    /// A convex polygon.
    void drawFan(const Material& material, std::span<const Vertex> corners);
    /// The part `pixels` (from the top left) of the material's texture, placed by `pixelsToWorld`, tinted by a
    /// premultiplied colour. Pixels that would change nothing are left out, and opaque ones need no blending.
    void drawPicture(Material material, Rgba color, Rect pixels, const Transform& pixelsToWorld);

    // Plain shapes; their colours are premultiplied.

    void fillRect(const Rect& box, Rgba color, const Transform& toWorld = {});
    void drawLine(Vec2 from, Vec2 to, float width, Rgba color);

    /// Whether transparent pixels of this material would change nothing, so that a node may leave them out.
    bool ignoresTransparent(const Material& material) const;

    /// Cuts to a box, within whatever cuts already.
    Scope clipTo(const Rect& worldBox);
    /// Cuts to where the stencil's texture alpha exceeds the threshold; from 1 up, to its whole geometry.
    Scope clipTo(Node& stencil, const Transform& parentToWorld, float alphaThreshold);
    /// Sends the drawing to a framebuffer, which shows the world from (0, 0) to `area`. Works outside a frame too.
    Scope drawInto(Framebuffer& framebuffer, Size area);

    /// Fills the target with a premultiplied colour.
    void clear(Rgba color);

    /// Hands GL what is waiting. Needed only before changing something that the waiting triangles use.
    void flush();

    /// Binds a framebuffer, 0 for the host's surface. Any other binding of one goes through here, for the wait that
    /// a change of target takes (see the definition).
    static void bindFramebuffer(unsigned name);
    /// That wait, for a change to the bound framebuffer itself, such as a buffer attached to it once drawn into.
    static void awaitTargetChange();

private:
    struct State {
        Framebuffer* target = nullptr; ///< None is the host's surface.
        Size area;
        Rect viewport;
        std::optional<Rect> scissor; ///< In pixels.
        unsigned stencilTested = 0;  ///< One bit for each stencil that cuts.
        unsigned stencilWritten = 0; ///< The bit of the stencil that is being drawn.
        unsigned stencilTaken = 0;
        float alphaThreshold = 1;
    };

    Renderer() = default;

    Scope push(const State& next);
    void pop();
    /// Clears the surface for the frame unless it is still waiting for a first drawing that covers it all.
    void settleFrameClear(bool covered = false);
    bool coversSurface(const Material& material, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices) const;
    void applyState();
    Program& programFor(const Material& material) const;
    Texture& plainWhite();

    State state;
    std::vector<State> outerStates;
    Batch batch;
    Ref<Program> standardProgram = Program::builtIn(Program::BuiltIn::Standard);
    Ref<Program> stencilProgram = Program::builtIn(Program::BuiltIn::AlphaTest);
    Ref<Texture> whiteTexture;
    int drawCallCount = 0;
    int frameDrawCalls = 0;
    /// The frame's clear waits for its first drawing: an opaque picture over the whole surface makes it needless.
    std::optional<Rgba> frameClear;
    bool viewportFillsSurface = false;
};

} // namespace engine
