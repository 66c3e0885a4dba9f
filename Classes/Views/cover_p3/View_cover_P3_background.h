/*
 * Gives the base a single row without a node name, so any node fits.
 */
#pragma once

#include "Views/PropView.h"

class View_cover_P3_background : public PropView {
public:
    View_cover_P3_background() : PropView({.skeleton = "spine_cover_p3_background"}) {}
};

using View_cover_P3_backgroundReader = QORReader<View_cover_P3_background>;
