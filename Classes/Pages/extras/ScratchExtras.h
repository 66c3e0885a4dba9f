/*
 * Declares five pages that have no code of their own beyond a constructor. Each hands ScratchPage
 * a Rubbing with `keepsText` cleared, and the last three clear `heard` as well.
 */
#pragma once

#include "Pages/ScratchPage.h"

// Making-of pictures under a layer to rub away, with no narration. Only the first two are heard.

class extras_p2 : public ScratchPage {
public:
    // `heard` is not named here, so it keeps whatever default Rubbing declares; changing that
    // default changes this page and extras_p3.
    extras_p2() : ScratchPage(Rubbing{.keepsText = false}) {}
};

class extras_p3 : public ScratchPage {
public:
    extras_p3() : ScratchPage(Rubbing{.keepsText = false}) {}
};

class extras_p7 : public ScratchPage {
public:
    extras_p7() : ScratchPage(Rubbing{.heard = false, .keepsText = false}) {}
};

class extras_p8 : public ScratchPage {
public:
    extras_p8() : ScratchPage(Rubbing{.heard = false, .keepsText = false}) {}
};

class extras_p13 : public ScratchPage {
public:
    extras_p13() : ScratchPage(Rubbing{.heard = false, .keepsText = false}) {}
};

using extras_p2Reader = QORReader<extras_p2>;
using extras_p3Reader = QORReader<extras_p3>;
using extras_p7Reader = QORReader<extras_p7>;
using extras_p8Reader = QORReader<extras_p8>;
using extras_p13Reader = QORReader<extras_p13>;
