#pragma once

#include "Pages/BookPage.h"
#include "Widgets/QORScratch.h"

/// The reader rubs the upper picture away; the rubbing is heard while the finger moves. Both scratch pages use the
/// rubbing of the later one.
class ScratchPage : public BookPage {
public:
    void onEnter() override {
        BookPage::onEnter();
        require<QORScratch>(scratchPath)->setFX("fx_greyfallow_p27_rasca");
    }

protected:
    explicit ScratchPage(std::string_view scratchPath) : scratchPath(scratchPath) {
        registerReaders<QORScratchReader>();
    }

private:
    const std::string_view scratchPath;
};
