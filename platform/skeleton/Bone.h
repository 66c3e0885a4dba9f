#pragma once

#include "base/Geometry.h"

#include <cstddef>
#include <memory>

namespace engine {

class Animator;

/// A handle to one bone of a skeleton. It is empty if the bone was unknown, and becomes empty when the skeleton goes;
/// the setter then does nothing and the getters give zero.
class Bone {
public:
    Bone() = default;
    Bone(std::weak_ptr<Animator> owner, std::size_t boneIndex) : animator(std::move(owner)), index(boneIndex) {}

    explicit operator bool() const { return !animator.expired(); }

    /// Relative to the parent bone.
    Vec2 position() const;
    /// Lasts until a running animation keys the position.
    void setPosition(Vec2 position) const;
    /// Relative to the parent bone, in counter-clockwise degrees as skeleton files have it.
    float rotation() const;

    /// In the skeleton node's own space.
    Vec2 worldPosition() const;

private:
    std::weak_ptr<Animator> animator;
    std::size_t index = 0;
};

} // namespace engine
