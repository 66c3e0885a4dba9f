#pragma once

#include "Pages/BookPage.h"

/// The horse of the page before is heard once more, from farther off.
class greyfallow_p72 : public BookPage {
public:
    greyfallow_p72() { horse = loadSound("fx_greyfallow_p71_horse"); }

    void onEnter() override {
        BookPage::onEnter();
        playSoundAfter(horse, 21s);
    }

    // A horse still waiting stays silent once the reader has turned away.
    void onExit() override {
        stopAllActions();
        BookPage::onExit();
    }

private:
    FMOD::OwnedSound horse;
};

using greyfallow_p72Reader = QORReader<greyfallow_p72>;
