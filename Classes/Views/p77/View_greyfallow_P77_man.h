/*
 * Sets three skeletons, each on its own named node, as one prop, and calls leaveTouches() once,
 * during construction.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P77_man : public PropView {
public:
    View_greyfallow_P77_man()
        : PropView({{.skeleton = "spine_grevel_p77_tobrick", .node = "corley"},
                    {.skeleton = "spine_grevel_p77_man1", .node = "man1"},
                    {.skeleton = "spine_grevel_p77_man2", .node = "man2"}}) {
        leaveTouches();
    }
};

using View_greyfallow_P77_manReader = QORReader<View_greyfallow_P77_man>;
