#pragma once

#include "Pages/BookPage.h"

/// The forest answers its first touches by itself; the page adds the forest's murmur on the first touch anywhere and
/// carries its text inside the picture.
class ForestPage : public BookPage {
protected:
    bool onTouchBegan(engine::Touch&) override {
        if (!std::exchange(forestSoundPlayed, true))
            playSound(forestSound);
        return true;
    }

private:
    bool forestSoundPlayed = false;
    FMOD::OwnedSound forestSound = loadSound("fx_greyfallow_p2_forest");
};
