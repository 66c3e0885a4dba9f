#pragma once

#include "Pages/BookPage.h"

class greyfallow_p64 : public BookPage {
public:
    void turnForwardPage() override { fadeTurn(5s); }

    // Comes after the next page has been cued, so that page starts on this track.
    void onExitTransitionStarted() override {
        cue("track", 0);
        BookPage::onExitTransitionStarted();
    }
};

using greyfallow_p64Reader = QORReader<greyfallow_p64>;
