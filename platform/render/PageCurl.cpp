// The paper lies flat up to a straight fold, rolls half-way round a cylinder there, and lies flat again on top of
// itself, face down. It is cut into bands along the fold. Each band is higher than the one before, so drawing them in
// order needs no depth buffer.

#include "render/PageCurl.h"

#include "render/Quads.h"

namespace engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr int bandsInRoll = 24;
constexpr float radiusPerWidth = 0.085f;
constexpr float firstTilt = radians(32);
constexpr float lastTilt = radians(6);
constexpr Color paper{244, 238, 224};
constexpr std::uint8_t paperOpacity = 215; ///< The print shows faintly through the back.
constexpr float shadowOpacity = 150;
constexpr float shadowRadii = 2.2f;

/// A rectangle that two parallel lines have cut.
struct Polygon {
    std::array<Vec2, 8> points;
    std::size_t count = 0;

    void add(Vec2 point) { points[count++] = point; }
};

class Curl {
public:
    Curl(Size pageSize, float turned) : size(pageSize), radius(size.width * radiusPerWidth) {
        const float tilt = std::lerp(firstTilt, lastTilt, turned);
        outwards = {std::cos(tilt), -std::sin(tilt)};
        const float firstCorner = outwards.x * size.width;
        const float lastCorner = outwards.y * size.height;
        fold = std::lerp(firstCorner, lastCorner - radius * shadowRadii, turned);
        lifted = firstCorner - fold;
    }

    void draw(Renderer& renderer, Texture& picture) const {
        const Material face{&picture, blending::replace};
        const auto lit = [this](float depth) { return premultiplied(light(depth), 255); };
        const auto back = [this](float depth) { return premultiplied(modulate(paper, light(depth)), paperOpacity); };

        drawShadow(renderer);
        drawBand(renderer, face, -size.width - size.height, 0, lit);
        for (int band = 0; band <= bandsInRoll; ++band) {
            const float from = pi * radius * static_cast<float>(band) / bandsInRoll;
            const float to = band == bandsInRoll ? lifted : from + pi * radius / bandsInRoll;
            drawBand(renderer, face, from, to, lit);
            if (band >= bandsInRoll / 2)
                drawBand(renderer, {}, from, to, back);
        }
    }

    /// Around the part past the fold, the only part where what lies beneath shows; grown by a point, so that the
    /// fold's edge, rasterised either way, is inside.
    Rect bare() const { return around(cut(wholePage(), 0, 1), 1); }

    /// Around the part of the picture that is seen. The paper beyond the roll lies back across the fold, as far past
    /// it as it was before, so what lay further past the fold than the roll and the flat part's width is off the page.
    /// Grown by two points for the filtering of the picture.
    Rect seen() const {
        float flattest = 0;
        const Polygon page = wholePage();
        for (const Vec2 corner : std::span(page.points).first(page.count))
            flattest = std::min(flattest, depthOf(corner));
        return around(cut(wholePage(), pi * radius - flattest, -1), 2);
    }

private:
    Rect around(const Polygon& part, float margin) const {
        if (part.count == 0)
            return {};
        Vec2 low = part.points[0];
        Vec2 high = low;
        for (const Vec2 point : std::span(part.points).first(part.count)) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        return overlap(Rect::between(low - Vec2{margin, margin}, high + Vec2{margin, margin}), {{}, size});
    }

    Polygon wholePage() const { return {{{{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}}}, 4}; }

    /// How far past the fold a point of the flat page lies.
    float depthOf(Vec2 point) const { return point.x * outwards.x + point.y * outwards.y - fold; }

    /// Where the paper from that depth is seen.
    float bent(float depth) const {
        if (depth <= 0)
            return depth;
        return depth < pi * radius ? radius * std::sin(depth / radius) : pi * radius - depth;
    }

    /// The steeper the paper, the darker.
    Color light(float depth) const {
        const float facing = std::abs(std::cos(std::clamp(depth / radius, 0.0f, pi)));
        const auto level = static_cast<std::uint8_t>(std::lround(std::lerp(140.0f, 255.0f, facing)));
        return {level, level, level};
    }

    /// The part on one side of a depth: the deeper for `side` 1, the shallower for -1.
    Polygon cut(const Polygon& whole, float depth, float side) const {
        Polygon part;
        for (std::size_t index = 0; index < whole.count; ++index) {
            const Vec2 from = whole.points[index];
            const Vec2 to = whole.points[(index + 1) % whole.count];
            const float fromInside = (depthOf(from) - depth) * side;
            const float toInside = (depthOf(to) - depth) * side;
            if (fromInside >= 0)
                part.add(from);
            if (fromInside * toInside < 0)
                part.add(from + (to - from) * (fromInside / (fromInside - toInside)));
        }
        return part;
    }

    void fill(Renderer& renderer, const Material& material, float from, float to, const auto& vertexAt) const {
        const Polygon band = cut(cut(wholePage(), from, 1), to, -1);
        std::array<Vertex, 8> corners;
        std::ranges::transform(std::span(band.points).first(band.count), corners.begin(), vertexAt);
        renderer.drawFan(material, std::span(corners).first(band.count));
    }

    void drawBand(Renderer& renderer, const Material& material, float from, float to, const auto& colorAt) const {
        fill(renderer, material, from, to, [&](Vec2 point) {
            const float depth = depthOf(point);
            return Vertex{point + outwards * (bent(depth) - depth),
                          {point.x / size.width, point.y / size.height},
                          colorAt(depth)};
        });
    }

    /// On the page beneath.
    void drawShadow(Renderer& renderer) const {
        const float reach = radius * shadowRadii;
        fill(renderer, {}, 0, reach, [&](Vec2 point) {
            const float strength = std::clamp(1 - depthOf(point) / reach, 0.0f, 1.0f);
            return Vertex{point, {}, premultiplied(black, static_cast<std::uint8_t>(shadowOpacity * strength))};
        });
    }

    Size size;
    float radius;
    Vec2 outwards; ///< Across the fold, towards the lifted corner.
    float fold;
    float lifted; ///< The depth of that corner.
};

} // namespace

void drawCurledPage(Renderer& renderer, Texture& picture, Size size, float turned) {
    Curl(size, turned).draw(renderer, picture);
}

Rect pageLeftBare(Size size, float turned) {
    return Curl(size, turned).bare();
}

Rect pageSeen(Size size, float turned) {
    return Curl(size, turned).seen();
}

} // namespace engine
