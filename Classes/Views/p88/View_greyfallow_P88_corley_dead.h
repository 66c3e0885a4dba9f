#pragma once

#include "Views/ElementView.h"

/// The dead man of the finale, whose scare speeds up as it goes.
class View_greyfallow_P88_corley_dead : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p88_corley_dead");
        spine->loop(0, "hair");
        spine->loop(1, "start");
        spine->setMix("start", "tap", 0.3s);
    }

    /// The whole skeleton speeds up, the hair too, and stays fast.
    void scare() {
        using namespace engine;
        spine->setTimeScale(1);
        run(sequence(delay(0.2s), call([this] { spine->setTimeScale(1.3f); }), delay(0.2s),
                     call([this] { spine->setTimeScale(3); })));
        spine->play(1, "tap");
    }
};

using View_greyfallow_P88_corley_deadReader = QORReader<View_greyfallow_P88_corley_dead>;
