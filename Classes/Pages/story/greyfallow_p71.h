#pragma once

#include "Pages/BookPage.h"
#include "Pages/story/LampLight.h"

/// The stable again; a while later the horses are heard. Which horses, and when, depends on the stretch of the
/// story that the layout shows.
class greyfallow_p71 : public BookPage {
public:
    void onEnter() override {
        BookPage::onEnter();
        const bool herd = hasMarker("119");
        horse = loadSound(herd ? "fx_greyfallow_p75_horses" : "fx_greyfallow_p71_horse");
        if (isTablet())
            playSoundAfter(horse, 28s);
        else if (herd)
            playSoundAfter(horse, 5s);
        lightByLamp(lamp, require("background"), 2.06f);
        prewarm({"background/Particle_1", "background/Particle_2"}, 200);
    }

    void update(float dt) override {
        BookPage::update(dt);
        lamp.update(dt);
    }

    void onExit() override {
        stopAllActions();
        BookPage::onExit();
    }

private:
    FMOD::OwnedSound horse;
    FlickeringLight lamp;
};

using greyfallow_p71Reader = QORReader<greyfallow_p71>;
