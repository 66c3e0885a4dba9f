/*
 * Gives ZoomLayerView its skeleton and a second argument of true, nothing more.
 */
#pragma once

#include "Views/ZoomLayerView.h"

class View_greyfallow_P4_wellmask : public ZoomLayerView {
public:
    View_greyfallow_P4_wellmask() : ZoomLayerView("spine_grevel_p4_wellmask", true) {}
};

using View_greyfallow_P4_wellmaskReader = QORReader<View_greyfallow_P4_wellmask>;
