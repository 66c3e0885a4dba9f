#pragma once

#include "Pages/BookPage.h"
#include "Views/p67/View_greyfallow_P67_well.h"

/// Boys at a well. The well answers the reader by itself; the page only greets them with its sound.
class greyfallow_p67 : public BookPage {
public:
    greyfallow_p67() { registerReaders<View_greyfallow_P67_wellReader>(); }

    void onEnter() override {
        BookPage::onEnter();
        setSwipe({.tablet = 0.55f});
        playSound(wellSound);
    }

private:
    FMOD::OwnedSound wellSound = loadSound("fx_greyfallow_p67_well");
};

using greyfallow_p67Reader = QORReader<greyfallow_p67>;
