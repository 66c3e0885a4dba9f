#pragma once

#include "Core/FShake.h"
#include "Pages/story/LampLight.h"
#include "Views/p75/View_greyfallow_P75_light.h"

/// The stable trembles under the lamp while the herd goes by outside.
class greyfallow_p75 : public LampLitPage {
public:
    greyfallow_p75() {
        registerReaders<View_greyfallow_P75_lightReader>();
        horses = loadSound("fx_greyfallow_p75_horses");
        gallop = loadSound("fx_greyfallow_p75_gallop");
    }

    void onEnter() override {
        LampLitPage::onEnter();
        // Phones split the page in two; each half hears its own sound.
        if (isTablet()) {
            playSoundAfter(horses, 14s);
            playSoundAfter(gallop, 32s);
        } else {
            if (hasMarker("p126"))
                playSoundAfter(horses, 15s);
            if (hasMarker("p127"))
                playSoundAfter(gallop, 9s);
        }
        prewarm({"container/Particle_1"}, 1000);
        Node* background = require("container/background");
        lightByLamp(lamp, background, 2.0f);
        if (background)
            background->run(engine::repeatForever(FShake::actionWithDuration(1s, 10)));
    }

    void onExit() override {
        stopAllActions();
        LampLitPage::onExit();
    }

private:
    FMOD::OwnedSound horses, gallop;
};

using greyfallow_p75Reader = QORReader<greyfallow_p75>;
