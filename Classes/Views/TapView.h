#pragma once

#include "Views/ElementView.h"

/// An element that rests until a tap hits it, then plays its tap on track 0, with a sound for most, and rests again.
class TapView : public ElementView {
public:
    void onEnter() override;

protected:
    enum class HitTest {
        Skeleton,
        /// The child "touch", which the scene must give.
        TouchChild,
        TouchChildOrSkeleton,
        Anywhere,
    };
    struct Idle {
        int track;
        std::string_view animation;
        bool loops = true;
        /// Behind what the track plays, in place of it.
        bool queued = false;
    };
    struct Mix {
        std::string_view from;
        std::string_view to;
        engine::Seconds duration;
        bool bothWays = false;
    };
    struct Tap {
        /// "{}" in a name stands for the node's name.
        std::string_view skeleton;
        std::string_view sound = {};
        std::vector<Idle> idle = {{.track = 0, .animation = "repose"}};
        std::vector<Mix> mixes = {};
        HitTest hitTest = HitTest::Skeleton;
        bool tapLoops = false;
        /// Looped behind the tap; empty: the tap ends on its last pose.
        std::string_view rest = "repose";
        /// Without, the view reacts once a visit.
        bool rearms = true;
    };

    explicit TapView(Tap row) : row(std::move(row)) {}

    bool onTouchBegan(engine::Touch& touch) override;

    virtual std::string skeletonName() const;
    virtual bool isHit(const engine::Touch& touch) const;
    /// The animation of the next reaction.
    virtual std::string_view nextTap() { return "tap"; }
    /// After each accepted tap, once its animations are set.
    virtual void onTapped() {}

private:
    std::string named(std::string_view pattern) const;

    const Tap row;
    FMOD::OwnedSound sound;
};
