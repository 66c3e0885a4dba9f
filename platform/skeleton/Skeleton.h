#pragma once

#include "base/Time.h"
#include "scene/Drawable.h"
#include "skeleton/Bone.h"
#include "skeleton/TrackEntry.h"

#include <memory>
#include <span>

namespace engine {

struct SkeletonAsset;

/// An animated figure of bones and images. It steps itself in every frame that it spends on stage.
///
/// Animations play on numbered tracks, a higher one overriding only what it keys. The pose is never reset: what no
/// running animation keys keeps its last value. An unknown animation, skin or bone is reported and changes nothing.
class Skeleton : public Drawable {
public:
    /// Null when a file is missing or malformed. Instances of the same files share their parsed data and textures.
    static Skeleton* load(std::string_view jsonPath, std::string_view atlasPath);

    /// An empty skeleton, to hold in place of null: it shows nothing, and every operation is harmless and silent.
    Skeleton();
    ~Skeleton() override;

    bool isEmpty() const { return animator == nullptr; }

    /// Replaces what is on the track, whose end listener is called inside this call, and drops the track's queue.
    TrackEntry play(int track, std::string_view animation, bool loops = false);
    TrackEntry loop(int track, std::string_view animation) { return play(track, animation, true); }

    /// Takes over from the last entry of the track, looping or not, one mix time before the end of its first pass;
    /// with a positive delay, when that entry has played so long. On an empty track it starts at once.
    TrackEntry queue(int track, std::string_view animation, bool loops, Seconds delay = 0s);
    TrackEntry queue(int track, std::string_view animation, Seconds delay = 0s) {
        return queue(track, animation, false, delay);
    }
    TrackEntry queueLoop(int track, std::string_view animation, Seconds delay = 0s) {
        return queue(track, animation, true, delay);
    }

    /// Empty when nothing plays on the track.
    TrackEntry current(int track) const;

    /// How long `to` takes to blend in when it follows `from` on a track. No time unless set.
    void setMix(std::string_view from, std::string_view to, Seconds duration);
    void setMixBothWays(std::string_view one, std::string_view other, Seconds duration);

    void setTimeScale(float scale) { speed = scale; }

    /// An extra step, to which the time scale applies too. Zero poses the bones for the animations just set; a
    /// negative step runs them backwards, and neither fires nor ends anything.
    void step(Seconds elapsed) { update(elapsed.count()); }

    /// These hear every entry of every track, after the entry's own listener. A new one replaces the one before.
    void setEventListener(std::function<void(std::string_view event)> listener);
    void setEndListener(std::function<void()> listener);

    void setSkin(std::string_view name);

    Bone bone(std::string_view name) const;
    /// Like bone, but reports nothing.
    Bone findBone(std::string_view name) const;

    /// Around the images of the current pose, in the parent's space.
    Rect boundingBox() const override;

    /// The name of the first hit zone, in slot order, that contains a point of this node's space; "" if none does.
    std::string hitZoneAt(Vec2 localPoint) const;

    /// The width and height that the skeleton's file states.
    Size dataSize() const;

    /// The pictures that its images are cut from; none for an empty skeleton.
    std::span<const Ref<Texture>> pictures() const;

    void setDebugBones(bool shown) { debugBones = shown; }
    void setDebugSlots(bool shown) { debugSlots = shown; }

    void onEnter() override;
    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    std::shared_ptr<const SkeletonAsset> asset;
    std::shared_ptr<Animator> animator;
    float speed = 1;
    bool debugBones = false;
    bool debugSlots = false;
};

} // namespace engine
