/*
 * Drives a farm scene from a table of five growths, each with its part name, track, tap animations
 * and emitter name. setUpScene starts the remaining loops, resets the table and finds the
 * emitters; a touch then looks up its part in the table and plays that growth's next animation.
 * Readiness is kept per growth, so one can be tapped while another is still moving.
 */
#include "Views/p42/View_greyfallow_P42_farm_september.h"

using namespace engine;

// The jellyfish and the liana tap on tracks 13 and 10, apart from their loops on 12 and 9, which
// run on. The other three tap on their loop's own track and so replace it.
View_greyfallow_P42_farm_september::View_greyfallow_P42_farm_september()
    : TiltSceneView({.skeleton = "spine_grevel_p42_farm_september",
                     .loops = {{15, "repose_alienplant_front"},
                               {14, "repose_gray_tubes"},
                               {12, "repose_jellyfish"},
                               {11, "repose_tentacleplant"},
                               {9, "repose_tentacle_liana"}},
                     .parallax = [] { return BoneParallax{.right = 530, .left = -470, .top = 180, .bottom = -520}; }}),
      growths{{{"alienplant_front", 15, {"tap_alienplant_front"}, "alienplant"},
               {"gray_tubes", 14, {"tap_gray_tubes"}, "gray_tubes"},
               {"jellyfish", 13, {"tap_jellyfish", "tap_jellyfish2", "tap_jellyfish3"}, "jellyfish"},
               {"tentacleplant", 11, {"tap_tentacleplant"}, "tentacleplant"},
               {"tentacle_liana", 10, {"tap_tentacle_liana"}, "liana"}}} {}

void View_greyfallow_P42_farm_september::setUpScene() {
    spine->play(8, "start_null");
    spine->queue(8, "move_null");
    // Eight names count down from track 7, so "repose_bush" gets 7 and "repose_plant4" gets 0. A
    // ninth would fall to -1.
    int track = 7;
    for (std::string_view rest : {"repose_bush", "repose_hanging_leafs", "repose_hanging_leafs_2", "repose_liana",
                                  "repose_plant1", "repose_plant2", "repose_plant3", "repose_plant4"})
        spine->loop(track--, rest);

    // Each visit starts with every growth ready and its emitter quiet until it is tapped.
    for (Growth& growth : growths) {
        growth.ready = true;
        growth.answered = 0;
        // Emitters are siblings found by name. Without a parent the pointer stays null, and the
        // growth still answers, just without its puff.
        growth.emitter = parent() ? parent()->find<ParticleSystem>(growth.emitterName) : nullptr;
        if (growth.emitter)
            growth.emitter->stop();
    }
    alienplantBone = spine->bone("alienplant_front");
    grayTubesBone = spine->bone("gray_tubes");
    tentacleBone = spine->bone("tentacle_plant");
    jellyfishBone = spine->bone("jellyfish");
    lianaBone = spine->bone("tentacle_liana");
    houseBone = spine->bone("house");
    tap1Sound = loadSound("fx_greyfallow_p42_tap1");
    tap2Sound = loadSound("fx_greyfallow_p42_tap2");
    fall1Sound = loadSound("fx_greyfallow_p42_caida1");
    fall2Sound = loadSound("fx_greyfallow_p42_caida2");
}

bool View_greyfallow_P42_farm_september::onTouchBegan(Touch& touch) {
    const std::string part = partAt(touch);
    for (Growth& growth : growths) {
        // The bound on answered also keeps the index into taps valid below.
        if (growth.part != part || !growth.ready || growth.answered >= static_cast<int>(growth.taps.size()))
            continue;
        launchTapFx();
        if (growth.emitter)
            growth.emitter->restart();
        growth.ready = false;
        spine->play(growth.track, growth.taps[static_cast<std::size_t>(growth.answered)]).onEnd([this, &growth] {
            // The count moves on only when the animation ends. The jellyfish goes through 0, 1 and
            // 2, playing its three taps; at 3 it equals the size of taps, so ready stays false
            // until the next setUpScene.
            ++growth.answered;
            growth.ready = growth.answered < static_cast<int>(growth.taps.size());
            launchFallFx();
        });
        break;
    }
    return true;
}
