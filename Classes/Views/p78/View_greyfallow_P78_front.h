/*
 * A prop that gives PropView a skeleton to play at time scale 3.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P78_front : public PropView {
public:
    View_greyfallow_P78_front() : PropView({.skeleton = "spine_grevel_p78_front", .timeScale = 3}) {}
};

using View_greyfallow_P78_frontReader = QORReader<View_greyfallow_P78_front>;
