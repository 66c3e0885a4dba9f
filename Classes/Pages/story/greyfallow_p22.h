/*
 * Registers the marmot view's reader, and chooses the kind of forward turn by a marker in the
 * layout instead of by isTablet().
 */
#pragma once

#include "Pages/BookPage.h"
#include "Views/p22/View_greyfallow_P22_marmot.h"

class greyfallow_p22 : public BookPage {
public:
    greyfallow_p22() { registerReaders<View_greyfallow_P22_marmotReader>(); }

    // The phone layout turns plainly.
    void turnForwardPage() override { fadeTurnIf(!hasMarker("iphone"), 4s); }
};

using greyfallow_p22Reader = QORReader<greyfallow_p22>;
