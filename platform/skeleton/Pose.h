#pragma once

#include "skeleton/SkeletonData.h"

#include <span>

namespace engine {

/// How one instance of a skeleton stands. World transforms are worked out when somebody asks for them.
class Pose {
public:
    /// The setup pose. The data must outlive it.
    explicit Pose(const SkeletonData& skeleton);

    const Channels& channels() const { return values; }
    Channels& editChannels();

    void setSkin(const SkeletonData::Skin& chosen) { skin = &chosen; }

    /// From the bone's space into the skeleton's.
    const Transform& worldTransform(std::size_t bone) const;

    const SkeletonData::Slot& slotDrawnAt(std::size_t position) const;
    /// What the slot shows, or null.
    const SkeletonData::Attachment* attachment(const SkeletonData::Slot& slot) const;
    /// In the skeleton's space. Valid until the next call on any pose.
    std::span<const Vec2> vertices(const SkeletonData::Attachment& attachment) const;

    /// Around all images that show; an empty box at the origin if none does.
    Rect bounds() const;
    /// The first in slot order that contains the point, or null.
    const SkeletonData::Attachment* hitZoneAt(Vec2 point) const;

private:
    void placeBones() const;

    const SkeletonData& data;
    const SkeletonData::Skin* defaultSkin;
    const SkeletonData::Skin* skin = nullptr;
    Channels values;
    mutable std::vector<Transform> world;
    mutable bool bonesArePlaced = false;
};

} // namespace engine
