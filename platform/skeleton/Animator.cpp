#include "skeleton/Animator.h"

#include "base/Log.h"

namespace engine {
namespace {

/// More than a frame's step produces, so that stepping does not allocate.
constexpr std::size_t usualNoticeCount = 8;

bool hasRunOut(const Playback& entry, float dt) {
    return !entry.loops && !entry.next && dt * entry.timeScale > 0 && entry.time >= entry.animation.duration;
}

} // namespace

Animator::Animator(const SkeletonData& skeleton) : skeletonData(skeleton), lastPose(skeleton) {
    notices.reserve(usualNoticeCount);
}

TrackEntry Animator::play(int track, const Animation& animation, bool loops) {
    pose();
    const Entry replaced = std::exchange(tracks[track], nullptr);
    if (replaced) {
        replaced->next.reset();
        replaced->hasEnded = true;
        // Whatever the listener puts on this track gives way to the animation being set.
        deliver({Notice::Kind::LackedEvent, replaced});
        deliver({Notice::Kind::End, replaced});
    }
    const auto entry = std::make_shared<Playback>(animation, loops);
    start(track, entry, replaced);
    return TrackEntry(entry);
}

TrackEntry Animator::queue(int track, const Animation& animation, bool loops, Seconds delay) {
    Playback* last = tracks[track].get();
    if (!last)
        return play(track, animation, loops);
    while (last->next)
        last = last->next.get();

    last->next = std::make_shared<Playback>(animation, loops);
    last->handOverTime = delay.count();
    if (delay <= 0s)
        last->handOverTime += last->animation.duration - mixBetween(last->animation, animation);
    return TrackEntry(last->next);
}

TrackEntry Animator::current(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? TrackEntry() : TrackEntry(found->second);
}

void Animator::setMix(const Animation& from, const Animation& to, Seconds duration) {
    mixes[{&from, &to}] = duration.count();
}

float Animator::mixBetween(const Animation& from, const Animation& to) const {
    const auto found = mixes.find({&from, &to});
    return found == mixes.end() ? 0 : found->second;
}

void Animator::start(int track, const Entry& entry, const Entry& replaced) {
    entry->mixDuration = replaced ? mixBetween(replaced->animation, entry->animation) : 0;
    if (entry->mixDuration > 0)
        entry->outgoing = replaced;
    tracks[track] = entry;
    trace("animation", "{} {} {} {}", skeletonData.name, track, entry->animation.name, entry->loops ? "loop" : "once");
}

void Animator::step(float dt) {
    bool mustPoseNow = false;
    for (const auto& [track, entry] : tracks) {
        if (!entry)
            continue;
        advanceTrack(track, dt);
        poseIsStale = true;
        if (hasRunOut(*entry, dt)) {
            entry->outgoing.reset();
            entry->hasEnded = true;
        }
        // A mix builds on the pose of the step before, so none of its steps can be skipped.
        mustPoseNow |= entry->hasEnded || entry->outgoing;
        if (entry->loops && !entry->next && dt > 0 && !entry->lackedEvent.empty())
            notices.push_back({Notice::Kind::LackedEvent, entry});
    }

    if (mustPoseNow) {
        pose();
        for (auto& [track, entry] : tracks)
            if (entry && entry->hasEnded)
                noteEnd(std::exchange(entry, nullptr));
    }

    // A listener may step this skeleton again, which adds to the list and works it off.
    while (deliveredNotices < notices.size()) {
        const Notice notice = std::move(notices[deliveredNotices++]);
        deliver(notice);
    }
    notices.clear();
    deliveredNotices = 0;
}

void Animator::advanceTrack(int track, float dt) {
    for (;;) {
        const Entry entry = tracks[track];
        const double to = entry->time + dt * entry->timeScale;
        if (!entry->next || to <= entry->time || to < entry->handOverTime) {
            advanceEntry(entry, to);
            entry->advanceMix(dt);
            return;
        }

        const double handOver = std::max(entry->time, entry->handOverTime);
        const auto leftOver = static_cast<float>((to - handOver) / entry->timeScale);
        advanceEntry(entry, handOver);
        entry->advanceMix(dt - leftOver);
        dt = leftOver;

        // What the next animation does not key stays as this one leaves it: a loop that ends with its pass, at its end.
        if (handOver == entry->animation.duration)
            entry->animation.apply(lastPose.editChannels(), entry->animation.duration);
        else
            entry->apply(lastPose.editChannels());
        entry->hasEnded = true;
        noteEnd(entry);
        start(track, std::exchange(entry->next, nullptr), entry);
    }
}

void Animator::advanceEntry(const Entry& entry, double to) {
    const double from = std::exchange(entry->time, to);
    entry->posedTime = to;
    entry->isPosed = true;
    if (to <= from)
        return;

    noteCrossings(entry, from, to);
    entry->hasAdvanced = true;

    // Channels keyed only late in a loop carry their final values into the next pass, drawn meanwhile or not.
    const float duration = entry->animation.duration;
    if (entry->repeats() && !entry->outgoing && std::floor(to / duration) > std::floor(from / duration))
        entry->animation.apply(lastPose.editChannels(), duration);
}

void Animator::noteCrossings(const Entry& entry, double from, double to) {
    const auto crosses = [&](double moment) {
        return moment <= to && (entry->hasAdvanced ? moment > from : moment >= from);
    };
    const double duration = entry->animation.duration;
    const auto passAt = [&](double time) {
        return entry->repeats() ? static_cast<int>(std::max(time / duration, 0.0)) : 0;
    };

    for (int pass = passAt(from); pass <= passAt(to); ++pass) {
        for (const Animation::Event& event : entry->animation.events)
            if (crosses(pass * duration + event.time))
                notices.push_back({.kind = Notice::Kind::Event, .entry = entry, .event = event.name});
        if (entry->completionListener && crosses((pass + 1) * duration))
            notices.push_back({.kind = Notice::Kind::Completion, .entry = entry, .passes = pass + 1});
    }
}

void Animator::noteEnd(const Entry& entry) {
    if (!entry->lackedEvent.empty())
        notices.push_back({Notice::Kind::LackedEvent, entry});
    notices.push_back({Notice::Kind::End, entry});
}

void Animator::deliver(const Notice& notice) const {
    switch (notice.kind) {
    case Notice::Kind::Event:
        notice.entry->eventListener(notice.event);
        eventListener(notice.event);
        break;
    case Notice::Kind::LackedEvent:
        if (!notice.entry->lackedEvent.empty())
            notice.entry->eventListener(std::exchange(notice.entry->lackedEvent, {}));
        break;
    case Notice::Kind::Completion:
        notice.entry->completionListener(notice.passes);
        break;
    case Notice::Kind::End:
        notice.entry->endListener();
        endListener();
        break;
    }
}

Pose& Animator::pose() {
    if (std::exchange(poseIsStale, false))
        for (const auto& [track, entry] : tracks)
            if (entry)
                entry->apply(lastPose.editChannels());
    return lastPose;
}

const Pose& Animator::poseToDraw() {
    for (const auto& [track, entry] : tracks) {
        if (entry && !entry->isPosed) {
            entry->posedTime = entry->time;
            entry->isPosed = true;
            poseIsStale = true;
        }
    }
    return pose();
}

} // namespace engine
