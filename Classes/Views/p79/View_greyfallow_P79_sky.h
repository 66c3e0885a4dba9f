#pragma once

#include "Views/ElementView.h"

/// Clouds drifting in two layers; its act is the thunderclap, heard at the skeleton's "fx" events.
class View_greyfallow_P79_sky : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p79_sky");
        spine->loop(0, "clouds1");
        spine->loop(1, "clouds2");
        firstThunder = loadSound("fx_greyfallow_p79_trueno_1");
        laterThunder = loadSound("fx_greyfallow_p79_trueno_2");
    }

    // The first clap of the visit has a sound of its own.
    void animate() {
        spine->play(2, "tap").onEvent("fx",
                                      [this] { playSound(std::exchange(ready, false) ? firstThunder : laterThunder); });
        spine->queueLoop(2, "repose");
    }

private:
    FMOD::OwnedSound firstThunder;
    FMOD::OwnedSound laterThunder;
};

using View_greyfallow_P79_skyReader = QORReader<View_greyfallow_P79_sky>;
