/*
 * Draws a skeleton's pose slot by slot, from back to front. For each visible image, draw settles
 * the material and a premultiplied colour, moves the vertices to world space, and lets placementOf
 * decide whether they go out as one picture or as triangles. Outlines and bones for debugging come
 * last and so lie on top.
 */
#include "render/Renderer.h"
#include "render/Texture.h"
#include "skeleton/Animator.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonAsset.h"

namespace engine {
namespace {

// In points of the screen, whatever the skeleton's scale.
constexpr float outlineWidth = 3;
constexpr float boneWidth = 6;
constexpr float jointWidth = 14;

constexpr Rgba outlineColor{40, 120, 255};
constexpr Rgba boneColor{255, 40, 40};
constexpr Rgba jointColor{40, 220, 70};

// A slot with normal blending leaves the choice to the node; the other modes override it. Additive
// and screen take the source at factor One because its colours already contain their alpha.
Blend blendOf(const SkeletonData::Slot& slot, Blend nodeBlend) {
    switch (slot.blending) {
    case SkeletonData::Blending::Additive:
        return {BlendFactor::One, BlendFactor::One};
    case SkeletonData::Blending::Multiply:
        return blending::multiply;
    case SkeletonData::Blending::Screen:
        return {BlendFactor::One, BlendFactor::OneMinusSourceColor};
    case SkeletonData::Blending::Normal:
        break;
    }
    return nodeBlend;
}

/// The node's premultiplied tint times the colours of the slot and of the image.
Rgba vertexColor(Rgba tint, const float* slot, const std::array<float, 4>& image) {
    // A curve may overshoot.
    const auto factor = [&](std::size_t channel) { return std::clamp(slot[channel], 0.f, 1.f) * image[channel]; };
    // Alpha is multiplied into each channel: a red of 200 with a slot red of 0.5, an image red of
    // 1 and an alpha factor of 0.5 gives 50.
    const auto scaled = [alpha = factor(3)](std::uint8_t channel, float by) {
        return static_cast<std::uint8_t>(std::lround(channel * by * alpha));
    };
    // The tint's alpha is passed with 1, as scaled already applies the alpha factor; passing
    // factor(3) would apply it twice.
    return {scaled(tint.r, factor(0)), scaled(tint.g, factor(1)), scaled(tint.b, factor(2)), scaled(tint.a, 1)};
}

struct Placement {
    Rect pixels;
    Transform pixelsToWorld;
};

/// A region shows an upright box of its page evenly on a parallelogram, so it may be drawn as a picture is, and
/// spared its empty pixels. Nothing for a mesh.
std::optional<Placement> placementOf(const SkeletonData::Attachment& image, std::span<const Vertex> corners,
                                     const Texture* page) {
    if (image.deformChannel != SkeletonData::none || corners.size() != 4 || !page)
        return std::nullopt;
    std::array<Vec2, 4> texels{};
    // Texture coordinates are fractions of the page: 0.25 on a page 512 wide is pixel 128.
    for (std::size_t i = 0; i < texels.size(); ++i)
        texels[i] = {corners[i].texCoord.x * page->size().width, corners[i].texCoord.y * page->size().height};
    const auto spanOf = [](Vec2 origin, Vec2 along, Vec2 across) {
        return Transform{along.x - origin.x,  along.y - origin.y, across.x - origin.x,
                         across.y - origin.y, origin.x,           origin.y};
    };
    // Takes page pixels back to a unit square and from there to the corners' positions, which are
    // in world space already. If the box from (0, 0) to (10, 10) lands on (100, 100) to (120,
    // 120), pixel (5, 5) becomes (0.5, 0.5) and then (110, 110).
    const Transform placed = spanOf(corners[0].position, corners[1].position, corners[3].position) *
                             spanOf(texels[0], texels[1], texels[3]).inverse();
    constexpr float slack = 0.01f;
    // Three corners fix the transform, so the remaining one tells whether the shape is a
    // parallelogram. NaN needs its own test: it compares false with slack and would otherwise
    // pass.
    if (std::isnan(placed.a) || (placed * texels[2] - corners[2].position).length() > slack)
        return std::nullopt;

    // Plain names, not structured bindings: clang 14, which the fuzzing build uses, cannot capture those.
    const auto across = std::minmax({texels[0].x, texels[1].x, texels[2].x, texels[3].x});
    const auto down = std::minmax({texels[0].y, texels[1].y, texels[2].y, texels[3].y});
    const float left = across.first, right = across.second, top = down.first, bottom = down.second;
    // Each corner must sit on a vertical and on a horizontal side of the bounding box. An image
    // stored with a quarter turn passes, one turned by 45 degrees does not.
    const bool isUpright = std::ranges::all_of(texels, [&](Vec2 texel) {
        return (std::abs(texel.x - left) < slack || std::abs(texel.x - right) < slack) &&
               (std::abs(texel.y - top) < slack || std::abs(texel.y - bottom) < slack);
    });
    if (!isUpright)
        return std::nullopt;
    return Placement{Rect::between({left, top}, {right, bottom}), placed};
}

void drawSlotOutlines(Renderer& renderer, const SkeletonData& data, const Pose& pose, const Transform& toWorld) {
    for (const SkeletonData::Slot& slot : data.slots) {
        const SkeletonData::Attachment* image = pose.attachment(slot);
        if (!image)
            continue;
        const std::span<const Vec2> points = pose.vertices(*image);
        const std::vector<std::uint16_t>& corners = image->triangles;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // A region's two triangles each end with the diagonal, which is no part of its outline.
            const bool closesTriangle = i % 3 == 2;
            if (closesTriangle && image->deformChannel == SkeletonData::none)
                continue;
            // The third index of a triangle joins back to its first: 2 leads to 0, and 5 to 3.
            const std::size_t next = closesTriangle ? i - 2 : i + 1;
            renderer.drawLine(toWorld * points[corners[i]], toWorld * points[corners[next]], outlineWidth,
                              outlineColor);
        }
    }
}

void drawBones(Renderer& renderer, const SkeletonData& data, const Pose& pose, const Transform& toWorld) {
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        const Transform boneToWorld = toWorld * pose.worldTransform(i);
        const Vec2 joint = boneToWorld * Vec2{};
        // A bone of zero length has its tip on its joint and gets the dot alone.
        if (const Vec2 tip = boneToWorld * Vec2{data.bones[i].length, 0}; tip != joint)
            renderer.drawLine(joint, tip, boneWidth, boneColor);
        constexpr Size dot{jointWidth, jointWidth};
        renderer.fillRect({joint - dot.center(), dot}, jointColor);
    }
}

} // namespace

void Skeleton::draw(Renderer& renderer, const Transform& toWorld) {
    if (!animator)
        return;
    const SkeletonData& data = asset->data;
    const Pose& pose = animator->poseToDraw();

    // Kept between calls to reuse its memory and refilled for each image, so nothing in it
    // outlasts one pass of the loop.
    static auto& vertices = *new std::vector<Vertex>;
    for (std::size_t position = 0; position < data.slots.size(); ++position) {
        const SkeletonData::Slot& slot = pose.slotDrawnAt(position);
        const SkeletonData::Attachment* image = pose.attachment(slot);
        if (!image || image->isHitZone)
            continue;

        Material paint = material(asset->pages[image->page], toWorld);
        paint.blend = blendOf(slot, paint.blend);
        const Rgba shade = vertexColor(tint(), &pose.channels().numbers[slot.colorChannel], image->color);
        // Zero alpha alone is no reason to skip. The renderer must also confirm it for this
        // material, whose blend has to be final by now.
        if (shade.a == 0 && renderer.ignoresTransparent(paint))
            continue;

        vertices.clear();
        // The vector's size before each push is the index of the current point, starting at 0,
        // which pairs points with texture coordinates.
        for (const Vec2 point : pose.vertices(*image))
            vertices.push_back({toWorld * point, image->textureCoordinates[vertices.size()], shade});
        if (const auto region = placementOf(*image, vertices, paint.texture))
            renderer.drawPicture(paint, shade, region->pixels, region->pixelsToWorld);
        else
            renderer.drawTriangles(paint, vertices, image->triangles);
    }

    if (debugSlots)
        drawSlotOutlines(renderer, data, pose, toWorld);
    if (debugBones)
        drawBones(renderer, data, pose, toWorld);
}

} // namespace engine
