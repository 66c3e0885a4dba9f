/*
 * A prop that hands PropView one skeleton and adds nothing of its own.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P56_bed : public PropView {
public:
    View_greyfallow_P56_bed() : PropView({.skeleton = "spine_grevel_p56_bed"}) {}
};

using View_greyfallow_P56_bedReader = QORReader<View_greyfallow_P56_bed>;
