#pragma once

#include "Pages/BookPage.h"

/// The phone's version of the page: which stretch of the story it shows decides whether, and when, the horse is heard.
class greyfallow_p72_iphone : public BookPage {
public:
    void onEnter() override {
        BookPage::onEnter();
        const bool longWait = hasMarker("120");
        if (!longWait && !hasMarker("128"))
            return;
        horse = loadSound("fx_greyfallow_p71_horse");
        playSoundAfter(horse, longWait ? 20s : 6s);
    }

    void onExit() override {
        stopAllActions();
        BookPage::onExit();
    }

private:
    FMOD::OwnedSound horse;
};

using greyfallow_p72_iphoneReader = QORReader<greyfallow_p72_iphone>;
