#pragma once

#include "Pages/BookPage.h"
#include "Views/p44/View_greyfallow_P44_corridor.h"

/// The corridor: a scream as the page opens, then now and then the house's own noises.
class greyfallow_p44 : public BookPage {
public:
    greyfallow_p44() { registerReaders<View_greyfallow_P44_corridorReader>(); }

    bool init() override {
        if (!BookPage::init())
            return false;
        corridorSound = loadSound("fx_greyfallow_p44_sonidos");
        scream = loadSound("fx_greyfallow_p44_grito");
        return true;
    }

    void onEnter() override {
        BookPage::onEnter();
        setSwipe({.tablet = 0.55f});
        _launchFx(Gap{8s, 4s}.draw());
        playSoundAfter(scream, 1s);
    }

private:
    /// The corridor's noise after `delay`, then again after 13 s to 26 s, until the page stops its actions.
    void _launchFx(engine::Seconds delay) { playRepeatedly(corridorSound, delay, {13s, 13s}); }

    FMOD::OwnedSound corridorSound;
    FMOD::OwnedSound scream;
};

using greyfallow_p44Reader = QORReader<greyfallow_p44>;
