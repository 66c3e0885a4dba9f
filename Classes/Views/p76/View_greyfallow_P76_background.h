/*
 * A prop that hands PropView its skeleton and a time scale of 9.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P76_background : public PropView {
public:
    View_greyfallow_P76_background() : PropView({.skeleton = "spine_grevel_p76_background", .timeScale = 9}) {}
};

using View_greyfallow_P76_backgroundReader = QORReader<View_greyfallow_P76_background>;
