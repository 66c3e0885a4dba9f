#pragma once

#include "Pages/story/LampLight.h"

/// The stable by lamplight, its air and steam already drifting when the page is shown.
class greyfallow_p70 : public LampLitPage {
public:
    void onEnter() override {
        LampLitPage::onEnter();
        placeDialog("background/dialogPH1", 1);
        lightByLamp(lamp, require("background"), 2.0f);
        prewarm({"background/particle_air", "background/particle_steam"}, 200);
    }
};

using greyfallow_p70Reader = QORReader<greyfallow_p70>;
