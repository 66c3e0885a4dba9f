/*
 * Loops colours and trees on tracks 0 and 2 while track 1 waits in "start" for handAppear, which
 * times a sound and a vibration to the hands.
 */
#include "Views/p39/View_greyfallow_P39_attic.h"

#include "device/Device.h"

using namespace engine;

bool View_greyfallow_P39_attic::init() {
    if (!BoneParallaxView::init())
        return false;
    tapSound = loadSound("fx_greyfallow_p39_tap");
    return true;
}

void View_greyfallow_P39_attic::onEnter() {
    BoneParallaxView::onEnter();
    loadSkeleton(fmt::format("spine_grevel_p39_{}", name()));
    spine->loop(0, "colours");
    spine->play(1, "start");
    spine->loop(2, "trees");
}

void View_greyfallow_P39_attic::handAppear() {
    spine->play(1, "tap");
    run(after(4.5s, [this] {
        if (name() == "attic")
            playSound(tapSound);
    }));
    // Follows the sound's moment by 0.4 s, and comes under any name, unlike the sound.
    run(after(4.9s, [] { device::vibrate(0.5s); }));
    // Added here and not in onEnter, so the view stays still until the hands come.
    addBoneParallax({.right = 700, .left = -700, .top = 800, .bottom = -800}, SkeletonPlace::Beside);
}
