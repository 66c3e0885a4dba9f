#pragma once

#include "Views/ElementView.h"

/// Corley, or his shadow, on the pigs page: he acts once at each zoom in and stands at rest again at the zoom out.
class View_greyfallow_P45_tobrick : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton(name() == "corley_shadow" ? "spine_grevel_p45_tobrickshadow" : "spine_grevel_p45_tobrick");
        spine->loop(0, "repose1");
        spine->setMix("repose1", "tap", 0.8s);
        spine->setMix("tap", "repose2", 0.5s);
        spine->setMix("tap", "repose1", 0.5s);
        spine->setMix("repose2", "repose1", 0.5s);
    }

    // Armed again when "tap" ends, whether "repose2" or the zoom out takes over.
    void animate() {
        if (!takeReady())
            return;
        rearmAtEnd(spine->play(0, "tap"));
        spine->queueLoop(0, "repose2");
    }

    void unanimate() { spine->loop(0, "repose1"); }
};

using View_greyfallow_P45_tobrickReader = QORReader<View_greyfallow_P45_tobrick>;
