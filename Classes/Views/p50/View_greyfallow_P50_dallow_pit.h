#pragma once

#include "Views/p50/PitLayerView.h"

/// The figure down in the pit; the end of its first move calls its page back.
class View_greyfallow_P50_dallow_pit : public PitLayerView {
public:
    View_greyfallow_P50_dallow_pit() : PitLayerView("spine_grevel_p50_dallow_pit_back") {}

    void setCallback(std::function<void()> call) { callback.set(std::move(call)); }

    /// The callback is the one held when "tap1" ends, not when the act began.
    void animate() {
        act([this] { callback(); });
    }

private:
    PageCallback callback;
};

using View_greyfallow_P50_dallow_pitReader = QORReader<View_greyfallow_P50_dallow_pit>;
