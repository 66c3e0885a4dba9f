/*
 * Gives ZoomLayerView its trees skeleton and adds nothing else.
 */
#pragma once

#include "Views/ZoomLayerView.h"

class View_greyfallow_P4_trees : public ZoomLayerView {
public:
    View_greyfallow_P4_trees() : ZoomLayerView("spine_grevel_p4_trees") {}
};

using View_greyfallow_P4_treesReader = QORReader<View_greyfallow_P4_trees>;
