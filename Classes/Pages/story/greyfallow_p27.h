#pragma once

#include "Pages/ScratchPage.h"

/// Fades on slowly, except in the layouts that mark themselves "iphone".
class greyfallow_p27 : public ScratchPage {
public:
    greyfallow_p27() : ScratchPage("container/scratch") {}

    void turnForwardPage() override { fadeTurnIf(!hasMarker("iphone"), 4s); }
};

using greyfallow_p27Reader = QORReader<greyfallow_p27>;
