#pragma once

#include "Views/ElementView.h"

/// The trees and the two layers of branches, told apart by node name: they lash out once and then sway anew.
/// Under any other name the view has no skeleton and does nothing.
class View_greyfallow_P53_branches_trees : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        for (std::string_view layer : {"trees", "branches_front", "branches_back"})
            if (name() == layer)
                loadSkeleton(fmt::format("spine_grevel_p53_{}", layer));
        spine->loop(0, "repose");
        spine->setMix("repose", "tap", 0.3s);
        spine->setMix("tap", "repose2", 0.3s);
    }

    void animate() {
        spine->play(0, "tap");
        spine->queueLoop(0, "repose2");
    }
};

using View_greyfallow_P53_branches_treesReader = QORReader<View_greyfallow_P53_branches_trees>;
