/*
 * Sets the "track" cue to 2 twice: once the page is fully in, and again as it starts to leave,
 * ahead of the base class's own steps.
 */
#pragma once

#include "Pages/BookPage.h"
#include "Views/p65/View_greyfallow_P65_background.h"

class greyfallow_p65 : public BookPage {
public:
    greyfallow_p65() { registerReaders<View_greyfallow_P65_backgroundReader>(); }

    void onEnterTransitionFinished() override {
        BookPage::onEnterTransitionFinished();
        cue("track", 2);
    }

    void onExitTransitionStarted() override {
        cue("track", 2);
        BookPage::onExitTransitionStarted();
    }
};

using greyfallow_p65Reader = QORReader<greyfallow_p65>;
