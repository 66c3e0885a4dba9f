#pragma once

#include "skeleton/Playback.h"
#include "skeleton/Pose.h"
#include "skeleton/TrackEntry.h"

#include <map>

namespace engine {

/// Plays the animations of one skeleton instance on numbered tracks.
///
/// A step moves the clocks and then calls the listeners, which therefore find every track in a settled state. The
/// pose is only worked out when it is read, or when an entry is about to stop shaping it.
class Animator {
public:
    /// The data must outlive the animator.
    explicit Animator(const SkeletonData& skeleton);

    const SkeletonData& data() const { return skeletonData; }

    TrackEntry play(int track, const Animation& animation, bool loops);
    TrackEntry queue(int track, const Animation& animation, bool loops, Seconds delay);
    TrackEntry current(int track) const;
    void setMix(const Animation& from, const Animation& to, Seconds duration);

    void step(float dt);

    /// As of the last step.
    Pose& pose();
    /// The same with the entries set since then, so that the setup pose never flashes up before an animation.
    const Pose& poseToDraw();

    /// These hear every entry, after its own listener.
    Listener<> endListener;
    Listener<std::string_view> eventListener;

private:
    using Entry = std::shared_ptr<Playback>;

    /// What a step has to tell the listeners.
    struct Notice {
        /// A lacked event is heard by its entry's own listener alone, just before the end.
        enum class Kind { Event, LackedEvent, Completion, End };

        Kind kind;
        Entry entry;
        std::string_view event = {};
        int passes = 0;
    };

    float mixBetween(const Animation& from, const Animation& to) const;
    void start(int track, const Entry& entry, const Entry& replaced);
    void advanceTrack(int track, float dt);
    void advanceEntry(const Entry& entry, double to);
    void noteCrossings(const Entry& entry, double from, double to);
    void noteEnd(const Entry& entry);
    void deliver(const Notice& notice) const;

    const SkeletonData& skeletonData;
    Pose lastPose;
    bool poseIsStale = false;
    /// An empty track holds null.
    std::map<int, Entry> tracks;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes;
    std::vector<Notice> notices;
    std::size_t deliveredNotices = 0;
};

} // namespace engine
