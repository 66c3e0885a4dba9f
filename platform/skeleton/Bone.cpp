#include "skeleton/Bone.h"

#include "skeleton/Animator.h"

namespace engine {

Vec2 Bone::position() const {
    const auto owner = animator.lock();
    if (!owner)
        return {};
    const float* local = &owner->pose().channels().numbers[owner->data().bones[index].firstChannel];
    return {local[SkeletonData::X], local[SkeletonData::Y]};
}

void Bone::setPosition(Vec2 position) const {
    const auto owner = animator.lock();
    if (!owner)
        return;
    float* local = &owner->pose().editChannels().numbers[owner->data().bones[index].firstChannel];
    local[SkeletonData::X] = position.x;
    local[SkeletonData::Y] = position.y;
}

float Bone::rotation() const {
    const auto owner = animator.lock();
    if (!owner)
        return 0;
    return owner->pose().channels().numbers[owner->data().bones[index].firstChannel + SkeletonData::Rotation];
}

Vec2 Bone::worldPosition() const {
    const auto owner = animator.lock();
    return owner ? owner->pose().worldTransform(index) * Vec2{} : Vec2{};
}

} // namespace engine
