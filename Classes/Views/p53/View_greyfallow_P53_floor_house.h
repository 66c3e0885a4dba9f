/*
 * One prop made of two skeletons, each given to PropView together with the node name it belongs
 * to.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P53_floor_house : public PropView {
public:
    View_greyfallow_P53_floor_house()
        : PropView({{.skeleton = "spine_grevel_p53_house", .node = "house"},
                    {.skeleton = "spine_grevel_p53_floor_front", .node = "floor_front"}}) {}
};

using View_greyfallow_P53_floor_houseReader = QORReader<View_greyfallow_P53_floor_house>;
