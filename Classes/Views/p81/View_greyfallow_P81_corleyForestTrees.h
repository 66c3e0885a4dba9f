/*
 * Sets four skeletons as one prop, each on its own named node. The front names no animation and
 * "corley" no time scale, which leaves those to the defaults; forest and trees share 1.5.
 */
#pragma once

#include "Views/PropView.h"

class View_greyfallow_P81_corleyForestTrees : public PropView {
public:
    View_greyfallow_P81_corleyForestTrees()
        : PropView(
              {{.skeleton = "spine_grevel_p81_forest", .animation = "animation", .timeScale = 1.5f, .node = "forest"},
               {.skeleton = "spine_grevel_p81_trees", .animation = "animation", .timeScale = 1.5f, .node = "tree"},
               {.skeleton = "spine_grevel_p81_corley", .animation = "animation", .node = "corley"},
               {.skeleton = "spine_grevel_p81_front", .timeScale = 2, .node = "front"}}) {}
};

using View_greyfallow_P81_corleyForestTreesReader = QORReader<View_greyfallow_P81_corleyForestTrees>;
