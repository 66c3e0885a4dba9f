/*
 * Hands PropView the one skeleton this backdrop shows and adds no behaviour of its own.
 */
#pragma once

#include "Views/PropView.h"

class View_extras_P10_background : public PropView {
public:
    View_extras_P10_background() : PropView({.skeleton = "spine_extras_p10_fast_backg"}) {}
};

using View_extras_P10_backgroundReader = QORReader<View_extras_P10_background>;
