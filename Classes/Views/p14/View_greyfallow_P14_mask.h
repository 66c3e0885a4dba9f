/*
 * Names the mask's skeleton for PropView and adds no code beyond that.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P14_mask : public PropView {
public:
    View_greyfallow_P14_mask() : PropView({.skeleton = "spine_grevel_p14_mask"}) {}
};

using View_greyfallow_P14_maskReader = QORReader<View_greyfallow_P14_mask>;
