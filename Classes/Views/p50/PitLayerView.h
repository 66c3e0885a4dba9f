#pragma once

#include "Views/ElementView.h"

/// A layer of the pit that acts once, on its page's word: two moves, then its last pose loops.
class PitLayerView : public ElementView {
public:
    explicit PitLayerView(std::string_view skeleton) : skeleton(skeleton) {}

    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton(skeleton);
        spine->loop(0, "repose");
        spine->play(1, "start");
    }

protected:
    /// Only the first call acts. The end of "tap1" is the moment the act has said its part.
    engine::TrackEntry act() {
        if (!takeReady())
            return {};
        engine::TrackEntry first = spine->play(1, "tap1");
        spine->queue(1, "tap2");
        spine->queueLoop(1, "end");
        return first;
    }

private:
    std::string skeleton;
};
