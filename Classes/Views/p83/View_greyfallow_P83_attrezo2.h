/*
 * A prop that passes one skeleton name to PropView and sets nothing else.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P83_attrezo2 : public PropView {
public:
    View_greyfallow_P83_attrezo2() : PropView({.skeleton = "spine_grevel_p83_atrezzo_fishblur2"}) {}
};

using View_greyfallow_P83_attrezo2Reader = QORReader<View_greyfallow_P83_attrezo2>;
