#pragma once

#include "Views/ElementView.h"

/// An element that loops its rest and answers a tap on it with its tap animation, most with a sound, then rests
/// again. The classes of this family differ in their rows.
class TapView : public ElementView {
public:
    bool init() override;
    void onEnter() override;

protected:
    enum class HitBox { Skeleton, TouchChild, TouchChildOrSkeleton, Anywhere };
    enum class Rearm { WhenRestTakesOver, Never };

    struct Loop {
        int track;
        std::string_view animation;
        bool loops = true;
    };
    struct Mix {
        std::string_view from;
        std::string_view to;
        engine::Seconds duration;
    };
    struct Tap {
        /// "{}" in names stands for the node's name.
        std::string_view skeleton;
        /// Played when the view is made; when it holds "{}", when it enters instead.
        std::string_view sound = {};
        /// Set in this order, then queued ones behind them.
        std::vector<Loop> loops = {{0, "repose"}};
        std::vector<Loop> queued = {};
        std::vector<Mix> mixes = {};
        HitBox hitBox = HitBox::Skeleton;
        std::string_view tap = "tap";
        bool tapLoops = false;
        /// What loops after the tap; none when empty.
        std::string_view rest = "repose";
        Rearm rearm = Rearm::WhenRestTakesOver;
    };

    explicit TapView(Tap row) : row(std::move(row)) {}

    bool onTouchBegan(engine::Touch& touch) override;

    /// Built from the row; a view may choose another by its node.
    virtual std::string skeletonName() const { return fmt::format(fmt::runtime(row.skeleton), name()); }
    /// Whether this touch may start the tap, before the ready flag is asked.
    virtual bool accepts(engine::Touch& touch) const;
    /// The tap that plays now.
    virtual std::string_view nextTap() { return row.tap; }
    /// Called after each tap that plays.
    virtual void onTapped() {}

    const Tap row;

private:
    FMOD::OwnedSound tapSound;
};
