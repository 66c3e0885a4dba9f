#pragma once

#include "Pages/BookPage.h"
#include "Widgets/QORScratch.h"

/// The reader rubs the upper picture away; the rubbing is heard while the finger moves.
class greyfallow_p12 : public BookPage {
public:
    greyfallow_p12() { registerReaders<QORScratchReader>(); }

    void onEnter() override {
        BookPage::onEnter();
        require<QORScratch>("scratch")->setFX("fx_greyfallow_p27_rasca");
    }
};

using greyfallow_p12Reader = QORReader<greyfallow_p12>;
