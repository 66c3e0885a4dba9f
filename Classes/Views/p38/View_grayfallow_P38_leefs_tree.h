/*
 * Gives PropView a skeleton name with a slot to fill, and adds nothing else.
 */
#pragma once

#include "Views/PropView.h"

class View_grayfallow_P38_leefs_tree : public PropView {
public:
    View_grayfallow_P38_leefs_tree() : PropView({.skeleton = "spine_grevel_p38_{}"}) {}
};

using View_grayfallow_P38_leefs_treeReader = QORReader<View_grayfallow_P38_leefs_tree>;
