/*
 * Describes the April farm to TiltSceneView as data: the loops with their tracks, the swing, the
 * opening and the five plants that can be tapped. The only code that runs here on entry looks up
 * the two bones that the page's attachments follow.
 */
#include "Views/p29/View_greyfallow_P29_farm.h"

using namespace engine;

// The tap zones use tracks 13 to 17, the same ones that loop those plants above, so a track
// changed in one list must change in the other. The opening's 18 lies just above the highest loop.
View_greyfallow_P29_farm::View_greyfallow_P29_farm()
    : TiltSceneView({.skeleton = "spine_grevel_p29_farm_april",
                     .loops = {{0, "repose_tree_plant2"},
                               {1, "repose_tree_plant1"},
                               {2, "repose_plant4"},
                               {3, "repose_plant3"},
                               {4, "repose_plant2"},
                               {6, "repose_littleplant"},
                               {7, "repose_liana3"},
                               {8, "repose_liana2"},
                               {9, "repose_liana1"},
                               {10, "repose_hanging_leafs"},
                               {11, "repose_hanging_leafs2"},
                               {12, "repose_leafs_big"},
                               {13, "repose_tree_mouth"},
                               {14, "repose_teeth_flowers"},
                               {15, "repose_blue_tubes"},
                               {16, "repose_alienplant_red"},
                               {17, "repose_alienplant_front"}},
                     .parallax = swing,
                     .opening = Opening{18, 2s},
                     .zoneMixes = 0.3s,
                     .posedAtOnce = true},
                    {{"tree_mouth", 13, "fx_greyfallow_p29_mouth"},
                     {"teeth_flowers", 14, "fx_greyfallow_p29_plant_2"},
                     {"blue_tubes", 15, "fx_greyfallow_p29_plant_3"},
                     {"alienplant_red", 16, "fx_greyfallow_p29_plant_4"},
                     {"alienplant_front", 17, "fx_greyfallow_p29_plant_1"}}) {}

// The base class must enter first, because the bones are looked up in the skeleton it sets up.
// getJellyPos() and getSmokeBone() read these bones, so they depend on this having run.
void View_greyfallow_P29_farm::onEnter() {
    TiltSceneView::onEnter();
    jellyfish = spine->bone("jellyfish");
    house = spine->bone("house");
}
