#pragma once

#include "Views/ElementView.h"

/// The hunter and its prey on the making-of page, whose act the page plays slowly, with the bones drawn, or at speed.
class View_extras_P10_bug : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton(name() == "hunter" ? "spine_extras_p10_bug_alien" : "spine_extras_p10_bug01");
        spine->loop(0, "start");
        spine->loop(1, "repose");
        spine->setMixBothWays("repose", "repose2", 0.3s);
        spine->loop(2, "wings_fly");
    }

    /// The speed holds until the next act or reset. `done`, when given, runs as the act ends.
    void animate(bool slow, std::function<void()> done) {
        spine->setTimeScale(slow ? 0.2f : 1);
        const engine::TrackEntry entry = spine->play(1, "repose2");
        if (done)
            whenEnded(entry, std::move(done));
        spine->queueLoop(1, "repose");
    }

    void reset() {
        spine->setTimeScale(1);
        spine->loop(1, "repose");
    }
};

using View_extras_P10_bugReader = QORReader<View_extras_P10_bug>;
