/*
 * Turns the channel values of one skeleton instance into bone transforms, vertices, bounds and hit
 * tests. The bone transforms are a cache: editChannels() marks it stale, and worldTransform() has
 * placeBones() rebuild all of it at the next request. vertices() goes through worldTransform(),
 * and bounds() and hitZoneAt() go through vertices(). attachment() settles what a slot shows
 * before its vertices are worked out.
 */
#include "skeleton/Pose.h"

namespace engine {
namespace {

using Inheritance = SkeletonData::Inheritance;

Vec2 direction(float angle) {
    return {std::cos(radians(angle)), std::sin(radians(angle))};
}

Transform withAxes(Vec2 xAxis, Vec2 yAxis) {
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y};
}

/// The bone's own scale and shear, turned by `rotation`.
Transform localAxes(const float* bone, float rotation) {
    using enum SkeletonData::BoneChannel;
    return withAxes(direction(rotation + bone[ShearX]) * bone[ScaleX],
                    direction(rotation + 90 + bone[ShearY]) * bone[ScaleY]);
}

/// The bone's axes in the skeleton's space. The result's translation means nothing.
Transform worldAxes(const Transform& parent, const float* bone, Inheritance inheritance) {
    const float rotation = bone[SkeletonData::Rotation];
    const float determinant = parent.a * parent.d - parent.b * parent.c;
    switch (inheritance) {
    case Inheritance::Everything:
        return parent * localAxes(bone, rotation);
    case Inheritance::OnlyTranslation:
        return localAxes(bone, rotation);
    case Inheritance::NoRotationOrReflection: {
        // The parent's stretch along and across its own x axis stays; the turn of that axis is taken back.
        const Vec2 along{parent.a, parent.b};
        const float squaredLength = along.x * along.x + along.y * along.y;
        // The determinant over the squared length gives the stretch across. With parent axes (0,
        // 2) and (-3, 0) the determinant is 6, so this is (-2, 0) * 6 / 4 = (-3, 0), of length 3.
        // The absolute value drops a reflection, and an x axis of no length gives zero instead of
        // a division by zero.
        const Vec2 across = Vec2{-along.y, along.x} * (squaredLength > 0 ? std::abs(determinant) / squaredLength : 0);
        return withAxes(along, across) * localAxes(bone, rotation - degrees(std::atan2(along.y, along.x)));
    }
    case Inheritance::NoScale:
    case Inheritance::NoScaleOrReflection: {
        // The bone points where it would with everything inherited, but keeps its own size.
        Vec2 along = withAxes({parent.a, parent.b}, {parent.c, parent.d}) * direction(rotation);
        if (const float length = along.length(); length > 0)
            along = along / length;
        // A negative determinant means that the parent mirrors, and NoScale keeps that by flipping
        // the y axis. The rotation is already in `along`, so the local axes get 0.
        const float side = inheritance == Inheritance::NoScale && determinant < 0 ? -1 : 1;
        return withAxes(along, Vec2{-along.y, along.x} * side) * localAxes(bone, 0);
    }
    }
    return {};
}

/// By the even-odd rule.
bool polygonContains(std::span<const Vec2> corners, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        // Counts the edges that cross the point's height to its left. One end must be below that
        // height and the other not, so a level edge never reaches the division, and a corner at
        // exactly that height counts as above for both of its edges.
        if ((from.y < point.y) != (to.y < point.y) &&
            from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x) < point.x)
            inside = !inside;
    }
    return inside;
}

} // namespace

Pose::Pose(const SkeletonData& skeleton)
    : data(skeleton), defaultSkin(findNamed(data.skins, "default")), values(data.setupPose), world(data.bones.size()) {}

Channels& Pose::editChannels() {
    // A caller must not hold on to the reference: what it writes after the next worldTransform()
    // would not mark the transforms as stale.
    bonesArePlaced = false;
    return values;
}

const Transform& Pose::worldTransform(std::size_t bone) const {
    if (!bonesArePlaced)
        placeBones();
    return world[bone];
}

void Pose::placeBones() const {
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        const SkeletonData::Bone& bone = data.bones[i];
        // readBone() accepts only parents that were read before, so the parent's entry is already
        // up to date here.
        const Transform parent = bone.parent == SkeletonData::none ? Transform{} : world[bone.parent];
        const float* local = &values.numbers[bone.firstChannel];
        // The origin goes through the full parent transform whatever the bone inherits; the
        // inheritance mode rules only its axes.
        const Vec2 origin = parent * Vec2{local[SkeletonData::X], local[SkeletonData::Y]};
        world[i] = worldAxes(parent, local, bone.inheritance);
        world[i].tx = origin.x;
        world[i].ty = origin.y;
    }
    bonesArePlaced = true;
}

const SkeletonData::Slot& Pose::slotDrawnAt(std::size_t position) const {
    return data.slots[values.choices[data.drawOrderChannel + position]];
}

const SkeletonData::Attachment* Pose::attachment(const SkeletonData::Slot& slot) const {
    const std::size_t placeholder = values.choices[slot.placeholderChannel];
    // The chosen skin wins, and the default skin fills in what it lacks. Either pointer may be
    // null.
    for (const SkeletonData::Skin* source : {skin, defaultSkin}) {
        if (!source)
            continue;
        if (const auto found = source->attachments.find(placeholder); found != source->attachments.end())
            return &found->second;
    }
    return nullptr;
}

std::span<const Vec2> Pose::vertices(const SkeletonData::Attachment& attachment) const {
    static auto& placed = *new std::vector<Vec2>;
    placed.assign(attachment.vertexCount, {});
    for (std::size_t i = 0; i < attachment.influences.size(); ++i) {
        const SkeletonData::Influence& influence = attachment.influences[i];
        Vec2 offset = influence.offset;
        if (attachment.deformChannel != SkeletonData::none) {
            // Displacements are kept per influence, not per vertex: with a deform channel of 40,
            // influence 3 reads channels 46 and 47.
            const std::size_t channel = attachment.deformChannel + 2 * i;
            offset += {values.numbers[channel], values.numbers[channel + 1]};
        }
        placed[influence.vertex] += worldTransform(influence.bone) * offset * influence.weight;
    }
    return placed;
}

Rect Pose::bounds() const {
    // The box starts inside out, so the first vertex sets both corners, and it stays inverted if
    // no vertex comes.
    Vec2 low{INFINITY, INFINITY};
    Vec2 high = -low;
    for (const SkeletonData::Slot& slot : data.slots) {
        const SkeletonData::Attachment* image = attachment(slot);
        if (!image || image->isHitZone)
            continue;
        for (const Vec2 vertex : vertices(*image)) {
            low = {std::min(low.x, vertex.x), std::min(low.y, vertex.y)};
            high = {std::max(high.x, vertex.x), std::max(high.y, vertex.y)};
        }
    }
    return low.x <= high.x ? Rect::between(low, high) : Rect{};
}

const SkeletonData::Attachment* Pose::hitZoneAt(Vec2 point) const {
    for (const SkeletonData::Slot& slot : data.slots) {
        const SkeletonData::Attachment* zone = attachment(slot);
        if (zone && zone->isHitZone && polygonContains(vertices(*zone), point))
            return zone;
    }
    return nullptr;
}

} // namespace engine
