/*
 * Gives ZoomLayerView its background skeleton and adds nothing else.
 */
#pragma once

#include "Views/ZoomLayerView.h"

class View_greyfallow_P4_backg : public ZoomLayerView {
public:
    View_greyfallow_P4_backg() : ZoomLayerView("spine_grevel_p4_backg") {}
};

using View_greyfallow_P4_backgReader = QORReader<View_greyfallow_P4_backg>;
