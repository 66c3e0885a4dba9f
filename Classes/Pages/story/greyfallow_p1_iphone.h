#pragma once

#include "Pages/TitlePage.h"

/// Four shorter texts; the backdrop moves one step behind them, so the first turn only waits.
class greyfallow_p1_iphone : public TitlePage {
public:
    greyfallow_p1_iphone()
        : TitlePage({.placeholders = {"texto_12", "texto_21", "texto_31"},
                     .forward = {{2.5s, 2s}, {2.5s, 2s}, {2.5s, 2s}},
                     .forwardStep = [](int index) { return std::max(index - 1, 0); },
                     .backwardStep = [](int index) { return index > 2 ? index - 1 : 0; }}) {}
};

using greyfallow_p1_iphoneReader = QORReader<greyfallow_p1_iphone>;
