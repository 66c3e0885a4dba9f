/*
 * A prop that names its skeleton and leaves the rest to PropView.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P74_front : public PropView {
public:
    View_greyfallow_P74_front() : PropView({.skeleton = "spine_grevel_p74_front"}) {}
};

using View_greyfallow_P74_frontReader = QORReader<View_greyfallow_P74_front>;
