#include "scene/Transitions.h"

#include "render/Framebuffer.h"
#include "render/PageCurl.h"
#include "render/Quads.h"
#include "scene/Screen.h"

namespace engine::transitions {
namespace {

Rect visibleArea() {
    return {{}, visibleSize()};
}

std::uint8_t toOpacity(float fraction) {
    return static_cast<std::uint8_t>(std::lround(255 * fraction));
}

/// A scene as the screen would show it, in a texture.
class Snapshot {
public:
    /// Only the part of it that will be seen is drawn, since a rasteriser's time goes into pixels.
    Texture& take(Renderer& renderer, Scene& scene, const Rect& part = visibleArea()) {
        if (!framebuffer)
            framebuffer.emplace(Screen::instance().viewport().size, PixelFormat::Rgb888);
        const auto target = renderer.drawInto(*framebuffer, visibleSize());
        const auto clip = renderer.clipTo(part);
        renderer.clear({0, 0, 0, 255});
        scene.visit(renderer, {});
        return *framebuffer->texture();
    }

private:
    std::optional<Framebuffer> framebuffer;
};

class Fade : public Transition {
public:
    Fade(Seconds duration, Color through) : Transition(duration), veil(through) {}

    std::string_view kind() const override { return "fade"; }

private:
    void draw(Renderer& renderer, const Transform& toWorld) override {
        (progress() < 0.5f ? outgoing() : incoming()).visit(renderer, toWorld);
        renderer.fillRect(visibleArea(), premultiplied(veil, toOpacity(1 - std::abs(2 * progress() - 1))));
    }

    Color veil;
};

class CrossFade : public Transition {
public:
    using Transition::Transition;

    std::string_view kind() const override { return "cross-fade"; }

private:
    void draw(Renderer& renderer, const Transform& toWorld) override {
        Texture& picture = snapshot.take(renderer, incoming());
        outgoing().visit(renderer, toWorld);
        const Rect area = visibleArea();
        renderer.drawQuad({&picture}, boxQuad(area, premultiplied(white, toOpacity(progress())),
                                              {1 / area.size.width, 1 / area.size.height}));
    }

    Snapshot snapshot;
};

class SlideIn : public Transition {
public:
    SlideIn(Seconds duration, From origin) : Transition(duration), side(origin) {}

    std::string_view kind() const override { return "slide-in"; }

private:
    void draw(Renderer& renderer, const Transform& toWorld) override {
        const float start = side == From::Right ? visibleSize().width : -visibleSize().width;
        const float left = 1 - progress();
        const float shift = std::round(start * left * left);
        drawShifted(renderer, outgoing(), toWorld * Transform{.tx = shift - start});
        drawShifted(renderer, incoming(), toWorld * Transform{.tx = shift});
    }

    /// A scene's art may reach past its edges, and must not cover its neighbour.
    static void drawShifted(Renderer& renderer, Scene& scene, const Transform& toWorld) {
        const auto clip = renderer.clipTo(toWorld.bounds(visibleArea()));
        scene.visit(renderer, toWorld);
    }

    From side;
};

class PageTurn : public Transition {
public:
    PageTurn(Seconds duration, Turn direction) : Transition(duration), forward(direction == Turn::Forward) {}

    std::string_view kind() const override { return forward ? "turn-forward" : "turn-back"; }

private:
    void draw(Renderer& renderer, const Transform& toWorld) override {
        Scene& page = forward ? outgoing() : incoming();
        Scene& beneath = forward ? incoming() : outgoing();
        const float turned = forward ? progress() : 1 - progress();
        // Lying flat the page hides what is beneath, and gone it shows it whole. So the frame that starts a turn,
        // which also builds the next page, draws the leaving scene alone, with no snapshot.
        if (turned <= 0)
            return page.visit(renderer, toWorld);
        if (turned >= 1)
            return beneath.visit(renderer, toWorld);
        Texture& picture = snapshot.take(renderer, page, pageSeen(visibleSize(), turned));
        {
            // The flat part of the page covers the rest.
            const auto clip = renderer.clipTo(toWorld.bounds(pageLeftBare(visibleSize(), turned)));
            beneath.visit(renderer, toWorld);
        }
        drawCurledPage(renderer, picture, visibleSize(), turned);
    }

    bool forward;
    Snapshot snapshot;
};

} // namespace

Ref<Transition> fade(Seconds duration, Color through) {
    return makeRef<Fade>(duration, through);
}

Ref<Transition> crossFade(Seconds duration) {
    return makeRef<CrossFade>(duration);
}

Ref<Transition> slideIn(Seconds duration, From side) {
    return makeRef<SlideIn>(duration, side);
}

Ref<Transition> pageTurn(Seconds duration, Turn direction) {
    return makeRef<PageTurn>(duration, direction);
}

} // namespace engine::transitions
