#pragma once

#include "Views/ElementView.h"

/// A finger held anywhere plays "tap" forward; lifted, "tap" runs back to its first frame and "start" plays again.
class ScrubView : public ElementView {
public:
    void update(float dt) override;

protected:
    struct Scrub {
        std::string_view skeleton;
        int track;
        /// Set to 1 while a fresh hold is under way, 0 when it ends; empty: none.
        std::string_view parameter = {};
    };

    explicit ScrubView(Scrub row) : row(row) {}

    /// Loads the skeleton: the member then sets its animations.
    void onEnter() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

    virtual void onHold(float /*dt*/) {}
    virtual void onRewind(float /*dt*/) {}
    /// "start" is playing again.
    virtual void onRewound() {}

private:
    void tell(float value) const;

    const Scrub row;
    /// Empty when there is nothing to follow: also once the runtime has ended the entry.
    engine::TrackEntry tracked;
    bool released = false;
    engine::Seconds savedTime{0};
};
