/*
 * Holds the rabbit on a loop until animate() is called, then plays its leap with two sounds.
 */
#pragma once

#include "Views/ElementView.h"

/// Sits still until its page lets it leap, once a visit.
class View_greyfallow_P20_rabbit : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p20_bunny");
        spine->loop(0, "start");
    }

    void animate() {
        // This guards the sounds as well as the leap, so a repeated call can neither replay them
        // nor restart the animation.
        if (!takeReady())
            return;
        playSound(bunny);
        playSound(bunny2);
        spine->play(0, "tap");
    }

private:
    FMOD::OwnedSound bunny = loadSound("fx_greyfallow_p20_bunny");
    FMOD::OwnedSound bunny2 = loadSound("fx_greyfallow_p20_bunny2");
};

using View_greyfallow_P20_rabbitReader = QORReader<View_greyfallow_P20_rabbit>;
