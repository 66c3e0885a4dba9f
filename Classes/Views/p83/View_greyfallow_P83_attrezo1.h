/*
 * A prop that gives PropView a skeleton name and leaves its other settings alone.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P83_attrezo1 : public PropView {
public:
    View_greyfallow_P83_attrezo1() : PropView({.skeleton = "spine_grevel_p83_atrezzo_fishblur1"}) {}
};

using View_greyfallow_P83_attrezo1Reader = QORReader<View_greyfallow_P83_attrezo1>;
