#pragma once

#include "Pages/BookPage.h"
#include "Widgets/QORScratch.h"

/// The reader rubs the upper picture away; the rubbing is heard while the finger moves. Both scratch pages use the
/// rubbing of the later one, and so do the making-of pages that let the reader rub.
class ScratchPage : public BookPage {
public:
    void onEnter() override {
        BookPage::onEnter();
        if (!rubbing.keepsText)
            removeText();
        if (rubbing.heard && (rubbing.silentIn.empty() || !hasMarker(rubbing.silentIn)))
            require<QORScratch>(rubbing.path)->setFX("fx_greyfallow_p27_rasca");
    }

protected:
    struct Rubbing {
        std::string_view path = "container/scratch";
        /// A silent widget is left to scratch on its own: nothing looks it up.
        bool heard = true;
        /// A layout marker that makes the widget silent, and so unlooked-for, in that layout.
        std::string_view silentIn;
        bool keepsText = true;
    };

    explicit ScratchPage(std::string_view scratchPath) : ScratchPage(Rubbing{.path = scratchPath}) {}
    explicit ScratchPage(Rubbing rubbing) : rubbing(rubbing) { registerReaders<QORScratchReader>(); }

private:
    const Rubbing rubbing;
};
