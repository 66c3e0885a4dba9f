#pragma once

#include "Pages/story/LampLight.h"

/// The stable again; a while later the horses are heard. Which horses, and when, depends on the stretch of the
/// story that the layout shows.
class greyfallow_p71 : public LampLitPage {
public:
    void onEnter() override {
        LampLitPage::onEnter();
        const bool herd = hasMarker("119");
        horse = loadSound(herd ? "fx_greyfallow_p75_horses" : "fx_greyfallow_p71_horse");
        if (isTablet())
            playSoundAfter(horse, 28s);
        else if (herd)
            playSoundAfter(horse, 5s);
        lightByLamp(lamp, require("background"), 2.06f);
        prewarm({"background/Particle_1", "background/Particle_2"}, 200);
    }

    void onExit() override {
        stopAllActions();
        LampLitPage::onExit();
    }

private:
    FMOD::OwnedSound horse;
};

using greyfallow_p71Reader = QORReader<greyfallow_p71>;
