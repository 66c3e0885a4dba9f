/*
 * A prop that supplies a skeleton name and takes PropView's defaults otherwise.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P83_fish6 : public PropView {
public:
    View_greyfallow_P83_fish6() : PropView({.skeleton = "spine_grevel_p83_fish6"}) {}
};

using View_greyfallow_P83_fish6Reader = QORReader<View_greyfallow_P83_fish6>;
