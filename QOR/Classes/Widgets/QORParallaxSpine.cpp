/*
 * Adds the bone's rest position to the bounds before the movement starts: at x 50 a maxRight of 20
 * becomes 70.
 */
#include "Widgets/QORParallaxSpine.h"

using namespace engine;

bool QORParallaxSpine::initWithRatios(Skeleton* skeleton, std::string_view boneName, Tuning chosen) {
    bone = skeleton ? skeleton->bone(boneName) : Bone{};
    const Vec2 rest = bone.position();
    chosen.maxRight += rest.x;
    chosen.maxLeft += rest.x;
    chosen.maxTop += rest.y;
    chosen.maxBottom += rest.y;
    startMoving(chosen);
    return true;
}
