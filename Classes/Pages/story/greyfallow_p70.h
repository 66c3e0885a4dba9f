#pragma once

#include "Pages/BookPage.h"
#include "Pages/story/LampLight.h"

/// The stable by lamplight, its air and steam already drifting when the page is shown.
class greyfallow_p70 : public BookPage {
public:
    void onEnter() override {
        BookPage::onEnter();
        placeDialog("background/dialogPH1", 1);
        lightByLamp(lamp, require("background"), 2.0f);
        prewarm({"background/particle_air", "background/particle_steam"}, 200);
    }

    void update(float dt) override {
        BookPage::update(dt);
        lamp.update(dt);
    }

private:
    FlickeringLight lamp;
};

using greyfallow_p70Reader = QORReader<greyfallow_p70>;
