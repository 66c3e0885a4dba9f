/*
 * Shares its view with greyfallow_p62, and makes the 3 s fade turn depend on being a tablet.
 */
#pragma once

#include "Pages/BookPage.h"
#include "Views/p62/View_greyfallow_P62_tobrick.h"

class greyfallow_p63 : public BookPage {
public:
    greyfallow_p63() { registerReaders<View_greyfallow_P62_tobrickReader>(); }

    void turnForwardPage() override { fadeTurnIf(isTablet(), 3s); }
};

using greyfallow_p63Reader = QORReader<greyfallow_p63>;
