/*
 * A prop whose skeleton name goes to PropView with its "{}" still unfilled.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P75_light : public PropView {
public:
    View_greyfallow_P75_light() : PropView({.skeleton = "spine_grevel_p75_{}"}) {}
};

using View_greyfallow_P75_lightReader = QORReader<View_greyfallow_P75_light>;
