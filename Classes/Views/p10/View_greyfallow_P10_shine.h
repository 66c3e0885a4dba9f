/*
 * Gives PropView the name of the shine's skeleton and adds nothing else.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P10_shine : public PropView {
public:
    View_greyfallow_P10_shine() : PropView({.skeleton = "spine_grevel_p10_shine"}) {}
};

using View_greyfallow_P10_shineReader = QORReader<View_greyfallow_P10_shine>;
