/*
 * Runs twelve plant loops on one swinging skeleton and offers two points on it to which other
 * nodes can be fixed. The base class takes the loops and parts from the constructor, while onEnter
 * fetches the bones that the getters read.
 */
#pragma once

#include "Views/TiltSceneView.h"
#include "Views/p32/FarmInMayBounds.h"

/// The second middle layer, whose bones carry its page's spider and jellyfish.
class View_greyfallow_P32_farm_may_mid2 : public TiltSceneView {
public:
    // The three listed parts carry the numbers of their own loops: 11, 10 and 9. Reordering the
    // loops means renumbering these as well.
    View_greyfallow_P32_farm_may_mid2()
        : TiltSceneView({.skeleton = "spine_grevel_p32_farm_may_mid2",
                         .loops = {{0, "repose_tree_plant2"},
                                   {1, "repose_tree_plant1"},
                                   {2, "repose_littleplant"},
                                   {3, "repose_liana3"},
                                   {4, "repose_liana2"},
                                   {5, "repose_liana1"},
                                   {6, "repose_leafs_big"},
                                   {7, "repose_hanging_leafs2"},
                                   {8, "repose_hanging_leafs"},
                                   {9, "repose_tree_mouth"},
                                   {10, "repose_teeth_flowers"},
                                   {11, "repose_blue_tubes"}},
                         .parallax = greyfallow_p32Bounds::swing,
                         .posedAtOnce = true},
                        {{"blue_tubes", 11}, {"teeth_flowers", 10}, {"tree_mouth", 9}}) {}

    // Worked out afresh from the bone at each call, so a caller that wants to follow the bone must
    // keep asking. It needs onEnter to have run, as the bone is unset before then.
    engine::Vec2 getSpiderPos() const { return spider.worldPosition(); }
    engine::Vec2 getJellyPos() const { return tree.worldPosition() + engine::Vec2{140, 180}; }

private:
    void onEnter() override {
        TiltSceneView::onEnter();
        // The skeleton is built during the base onEnter, so the bones can be looked up only after
        // it.
        spider = spine->bone("spider1");
        tree = spine->bone("tree2");
    }

    engine::Bone spider;
    engine::Bone tree;
};

using View_greyfallow_P32_farm_may_mid2Reader = QORReader<View_greyfallow_P32_farm_may_mid2>;
