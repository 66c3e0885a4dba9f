/*
 * Gives PropView a fixed skeleton and its "start" animation, and adds nothing else.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P34_well : public PropView {
public:
    View_greyfallow_P34_well() : PropView({.skeleton = "spine_grevel_p34_wellmask", .animation = "start"}) {}
};

using View_greyfallow_P34_wellReader = QORReader<View_greyfallow_P34_well>;
