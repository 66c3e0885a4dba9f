/*
 * A prop that passes one background skeleton to PropView and does nothing else itself.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P65_background : public PropView {
public:
    View_greyfallow_P65_background() : PropView({.skeleton = "spine_grevel_p65_background"}) {}
};

using View_greyfallow_P65_backgroundReader = QORReader<View_greyfallow_P65_background>;
