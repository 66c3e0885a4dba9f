/*
 * ScratchPage does all the work; this page only passes it "scratch".
 */
#pragma once

#include "Pages/ScratchPage.h"

class greyfallow_p12 : public ScratchPage {
public:
    greyfallow_p12() : ScratchPage("scratch") {}
};

using greyfallow_p12Reader = QORReader<greyfallow_p12>;
