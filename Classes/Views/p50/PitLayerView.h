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
    /// Only the first call acts, skeleton or not. `said`, when given, runs as "tap1" ends: the moment the act has
    /// said its part.
    void act(std::function<void()> said = {}) {
        if (!std::exchange(ready, false))
            return;
        const engine::TrackEntry first = spine->play(1, "tap1");
        spine->queue(1, "tap2");
        spine->queueLoop(1, "end");
        if (said)
            whenEnded(first, std::move(said));
    }

private:
    std::string skeleton;
};
