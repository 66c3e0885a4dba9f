#pragma once

#include "Views/BoneParallaxView.h"

/// The forest, swaying at rest and swinging with the device; touches change nothing.
class View_greyfallow_P9_trees : public BoneParallaxView {
public:
    void onEnter() override {
        BoneParallaxView::onEnter();
        loadSkeleton("spine_grevel_p9_forest");
        spine->loop(0, "repose");
        addBoneParallax({.right = 150, .left = -150, .top = 100, .bottom = -100, .multiplier = {70, 40}},
                        SkeletonPlace::Beside);
    }
};

using View_greyfallow_P9_treesReader = QORReader<View_greyfallow_P9_trees>;
