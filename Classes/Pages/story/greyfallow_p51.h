/*
 * A story page that fades over 4 s when turned forward.
 */
#pragma once

#include "Pages/BookPage.h"

class greyfallow_p51 : public BookPage {
public:
    void turnForwardPage() override { fadeTurn(4s); }
};

using greyfallow_p51Reader = QORReader<greyfallow_p51>;
