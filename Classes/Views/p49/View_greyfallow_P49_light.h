/*
 * A prop with a single skeleton, handed to PropView and given no behaviour here.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P49_light : public PropView {
public:
    View_greyfallow_P49_light() : PropView({.skeleton = "spine_grevel_p49_light"}) {}
};

using View_greyfallow_P49_lightReader = QORReader<View_greyfallow_P49_light>;
