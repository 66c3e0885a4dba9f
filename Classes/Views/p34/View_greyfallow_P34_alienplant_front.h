#pragma once

#include "Views/TapView.h"

/// A glowing plant of the night sky; it tells its page of every tap that it answers.
class View_greyfallow_P34_alienplant_front : public TapView {
public:
    View_greyfallow_P34_alienplant_front()
        : TapView({.skeleton = "spine_grevel_p34_alienplant_{}",
                   .loops = {{0, "repose1"}},
                   .mixes = {{"repose1", "tap", 0.3s}, {"tap", "repose1", 1.5s}},
                   .rest = "repose1"}) {}

    void setCallback(std::function<void()> callable) { tapped = std::move(callable); }

private:
    void onTapped() override {
        if (tapped)
            tapped();
    }

    std::function<void()> tapped;
};

using View_greyfallow_P34_alienplant_frontReader = QORReader<View_greyfallow_P34_alienplant_front>;
