/*
 * A prop that hands PropView its skeleton and a time scale of 3.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P78_farm : public PropView {
public:
    View_greyfallow_P78_farm() : PropView({.skeleton = "spine_grevel_p78_farm", .timeScale = 3}) {}
};

using View_greyfallow_P78_farmReader = QORReader<View_greyfallow_P78_farm>;
