/*
 * Hands TitlePage the data of one layout and adds no behaviour.
 */
#pragma once

#include "Pages/TitlePage.h"

/// Three texts, then the title.
class greyfallow_p1 : public TitlePage {
public:
    // Two placeholders put the title at step 3, so `forward` holds two fades, for steps 1 and 2.
    greyfallow_p1()
        : TitlePage({.placeholders = {"texto_ph", "texto_ph_2"},
                     .forward = {{3s, 2.5s}, {4s, 4s}},
                     .forwardStep = [](int index) { return index; },
                     .backwardStep = [](int index) { return index; }}) {}
};

using greyfallow_p1Reader = QORReader<greyfallow_p1>;
