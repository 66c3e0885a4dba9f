/*
 * Turns names into the animations, skins and bones of a shared, read-only asset and hands them to
 * the skeleton's own animator, which does the playing. load sets asset and animator together, so
 * an empty skeleton has neither and any other has both. Methods therefore test just one of the
 * two, directly or through a lookup that yields null. Time comes in through update, from the
 * schedule begun in onEnter or from step.
 */
#include "skeleton/Skeleton.h"

#include "base/Log.h"
#include "skeleton/Animator.h"
#include "skeleton/SkeletonAsset.h"

namespace engine {
namespace {

/// The skeleton's animation, skin or bone of that name, or null. An empty skeleton lacks them all, and says nothing.
template <class T>
const T* lookUp(const SkeletonAsset* asset, std::vector<T> SkeletonData::*list, Missing kind, std::string_view name) {
    if (!asset)
        return nullptr;
    const T* found = findNamed(asset->data.*list, name);
    if (!found)
        reportMissing(kind, name);
    return found;
}

const Animation* animationNamed(const SkeletonAsset* asset, std::string_view name) {
    return lookUp(asset, &SkeletonData::animations, Missing::Animation, name);
}

} // namespace

Skeleton* Skeleton::load(std::string_view jsonPath, std::string_view atlasPath) {
    auto asset = SkeletonAsset::load(jsonPath, atlasPath);
    if (!asset)
        return nullptr;
    auto* skeleton = create<Skeleton>();
    // The animator gets its data through the local pointer, so it must be made before the next
    // line moves that pointer away.
    skeleton->animator = std::make_shared<Animator>(asset->data);
    skeleton->asset = std::move(asset);
    return skeleton;
}

Skeleton::Skeleton() = default;
Skeleton::~Skeleton() = default;

TrackEntry Skeleton::play(int track, std::string_view animation, bool loops) {
    const Animation* found = animationNamed(asset.get(), animation);
    // A found animation implies an asset, and with it an animator, which therefore needs no check.
    return found ? animator->play(track, *found, loops) : TrackEntry();
}

TrackEntry Skeleton::queue(int track, std::string_view animation, bool loops, Seconds delay) {
    const Animation* found = animationNamed(asset.get(), animation);
    return found ? animator->queue(track, *found, loops, delay) : TrackEntry();
}

TrackEntry Skeleton::current(int track) const {
    return animator ? animator->current(track) : TrackEntry();
}

void Skeleton::setMix(std::string_view from, std::string_view to, Seconds duration) {
    const Animation* outgoing = animationNamed(asset.get(), from);
    const Animation* incoming = animationNamed(asset.get(), to);
    // Both names are looked up before this test, so two unknown names give two reports.
    if (outgoing && incoming)
        animator->setMix(*outgoing, *incoming, duration);
}

void Skeleton::setMixBothWays(std::string_view one, std::string_view other, Seconds duration) {
    setMix(one, other, duration);
    setMix(other, one, duration);
}

void Skeleton::setEventListener(std::function<void(std::string_view)> listener) {
    if (animator)
        animator->eventListener.set(std::move(listener));
}

void Skeleton::setEndListener(std::function<void()> listener) {
    if (animator)
        animator->endListener.set(std::move(listener));
}

void Skeleton::setSkin(std::string_view name) {
    if (const auto* skin = lookUp(asset.get(), &SkeletonData::skins, Missing::Skin, name))
        animator->pose().setSkin(*skin);
}

Bone Skeleton::bone(std::string_view name) const {
    // The lookup here serves to report an unknown name; findBone then searches again and builds
    // the handle.
    return lookUp(asset.get(), &SkeletonData::bones, Missing::Bone, name) ? findBone(name) : Bone();
}

Bone Skeleton::findBone(std::string_view name) const {
    const auto* found = asset ? findNamed(asset->data.bones, name) : nullptr;
    // The handle is built from the bone's index, which is its distance from the first element: the
    // third bone gives 2.
    return found ? Bone(animator, static_cast<std::size_t>(found - asset->data.bones.data())) : Bone();
}

Rect Skeleton::boundingBox() const {
    return localToParent().bounds(animator ? animator->pose().bounds() : Rect{});
}

std::string Skeleton::hitZoneAt(Vec2 localPoint) const {
    const auto* zone = animator ? animator->pose().hitZoneAt(localPoint) : nullptr;
    return zone ? zone->name : "";
}

Size Skeleton::dataSize() const {
    return asset ? asset->data.size : Size{};
}

std::span<const Ref<Texture>> Skeleton::pictures() const {
    if (!asset)
        return {};
    // The span looks into the asset's own vector, so it is valid only while that asset lives.
    return asset->pages;
}

void Skeleton::onEnter() {
    Drawable::onEnter();
    scheduleUpdate();
}

void Skeleton::update(float dt) {
    // At a speed of 2, a frame of 0.05 seconds advances the animations by 0.1.
    if (animator)
        animator->step(dt * speed);
}

} // namespace engine
