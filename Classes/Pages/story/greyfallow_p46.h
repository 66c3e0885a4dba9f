/*
 * A story page whose forward turn is a 4 s fade.
 */
#pragma once

#include "Pages/BookPage.h"

class greyfallow_p46 : public BookPage {
public:
    void turnForwardPage() override { fadeTurn(4s); }
};

using greyfallow_p46Reader = QORReader<greyfallow_p46>;
