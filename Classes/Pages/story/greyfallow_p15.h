/*
 * Two markers in the scene decide, independently, whether entry sets a cue and whether the forward
 * turn fades.
 */
#pragma once

#include "Pages/BookPage.h"

class greyfallow_p15 : public BookPage {
public:
    void onEnter() override {
        BookPage::onEnter();
        if (hasMarker("iphone124"))
            cue("iphoneP73", 1);
    }

    void turnForwardPage() override { fadeTurnIf(hasMarker("iphone_fundido"), 5s); }
};

using greyfallow_p15Reader = QORReader<greyfallow_p15>;
