#pragma once

#include "skeleton/Animation.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// An optional callback that may be replaced from inside its own call.
template <class... Args>
class Listener {
public:
    void set(std::function<void(Args...)> function) {
        callback = function ? std::make_shared<std::function<void(Args...)>>(std::move(function)) : nullptr;
    }

    explicit operator bool() const { return callback != nullptr; }

    void operator()(Args... args) const {
        if (const auto held = callback)
            (*held)(args...);
    }

private:
    std::shared_ptr<std::function<void(Args...)>> callback;
};

/// One run of an animation on a track: what a TrackEntry stands for.
struct Playback {
    Playback(const Animation& played, bool looping) : animation(played), loops(looping) {}

    /// A still picture has no passes to repeat, even as a loop.
    bool repeats() const { return loops && animation.duration >= 0.001f; }

    /// Poses the animation at `posedTime`, over what is left of the outgoing one.
    void apply(Channels& channels) const;

    /// Keeps the outgoing entries moving, and lets go of them when the mix is over.
    void advanceMix(float dt);

    const Animation& animation;
    const bool loops;
    float timeScale = 1;
    /// A double, since a loop may be left running for hours.
    double time = 0;
    /// The time that the last step reached.
    double posedTime = 0;
    /// An entry leaves the pose alone until it is first stepped or drawn.
    bool isPosed = false;
    bool hasAdvanced = false;
    bool hasEnded = false;

    /// The entry queued behind this one, and this one's time at which it takes over.
    std::shared_ptr<Playback> next;
    double handOverTime = 0;

    /// The entry that this one is mixing in over.
    std::shared_ptr<Playback> outgoing;
    float mixDuration = 0;
    float mixElapsed = 0;

    Listener<> endListener;
    Listener<int> completionListener;
    Listener<std::string_view> eventListener;
    /// The event that the event listener waits for and the animation does not key; empty once it has been heard.
    std::string lackedEvent;
};

} // namespace engine
