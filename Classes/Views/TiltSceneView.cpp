/*
 * Loads the zones' sounds in init, and on each entry rebuilds the skeleton with its loops, opening
 * and mixes. Touches go to the zones by part name.
 */
#include "Views/TiltSceneView.h"

using namespace engine;

bool TiltSceneView::init() {
    if (!BoneParallaxView::init())
        return false;
    zones.loadSounds();
    return true;
}

void TiltSceneView::onEnter() {
    BoneParallaxView::onEnter();
    loadSkeleton(fmt::format(fmt::runtime(scene.skeleton), name()));
    for (const Loop& loop : scene.loops)
        spine->loop(loop.track, loop.animation);
    if (scene.opening) {
        const int track = scene.opening->track;
        spine->loop(track, "start_null");
        run(after(scene.opening->delay, [this, track] { spine->play(track, "move_null"); }));
    }
    if (scene.zoneMixes)
        zones.setMixes(*spine, *scene.zoneMixes);
    setUpScene();
    // Follows setUpScene, so that the bounds count from wherever that hook leaves the bone.
    addBoneParallax(scene.parallax());
    if (scene.posedAtOnce)
        spine->step(0s);
}

bool TiltSceneView::onTouchBegan(Touch& touch) {
    zones.tap(*spine, partAt(touch));
    return true;
}
