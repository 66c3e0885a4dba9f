/*
 * A prop that passes PropView a skeleton name with an unfilled "{}".
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P83_stage : public PropView {
public:
    View_greyfallow_P83_stage() : PropView({.skeleton = "spine_grevel_p83_{}"}) {}
};

using View_greyfallow_P83_stageReader = QORReader<View_greyfallow_P83_stage>;
