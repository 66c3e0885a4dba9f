/*
 * Adds a notice to the page on top of an ordinary TapView: setCallback stores the page's function
 * and the onTapped hook calls it.
 */
#pragma once

#include "Views/TapView.h"

/// One of three plants; each accepted tap also tells the page.
class View_greyfallow_P34_alienplant_front : public TapView {
public:
    // The two mixes are uneven: the tap starts within 0.3 s but takes 1.5 s to melt back into
    // "repose1".
    View_greyfallow_P34_alienplant_front()
        : TapView({.skeleton = "spine_grevel_p34_alienplant_{}",
                   .idle = {{.track = 0, .animation = "repose1"}},
                   .mixes = {{.from = "repose1", .to = "tap", .duration = 0.3s},
                             {.from = "tap", .to = "repose1", .duration = 1.5s}},
                   .rest = "repose1"}) {}

    void setCallback(std::function<void()> callback) { tapped.set(std::move(callback)); }

private:
    void onTapped() override { tapped(); }

    PageCallback tapped;
};

using View_greyfallow_P34_alienplant_frontReader = QORReader<View_greyfallow_P34_alienplant_front>;
