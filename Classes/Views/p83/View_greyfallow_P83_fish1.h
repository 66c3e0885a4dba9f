/*
 * A prop that names its skeleton and relies on PropView's defaults otherwise.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P83_fish1 : public PropView {
public:
    View_greyfallow_P83_fish1() : PropView({.skeleton = "spine_grevel_p83_fish1"}) {}
};

using View_greyfallow_P83_fish1Reader = QORReader<View_greyfallow_P83_fish1>;
