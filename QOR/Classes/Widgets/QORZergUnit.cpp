/*
 * Holds the skeleton that gives the unit its size, and keeps the facing flag in step with the
 * mirrored scale.
 */
#include "Widgets/QORZergUnit.h"

using namespace engine;

void QORZergUnit::setSpine(Skeleton* skeleton, bool facingRight) {
    // This only keeps a reference; it does not add the skeleton as a child.
    body = skeleton;
    facesRight = facingRight;
    if (body)
        body->update(0);
}

Size QORZergUnit::getSpineSize() const {
    return body ? body->boundingBox().size : Size{};
}

void QORZergUnit::flipFacing() {
    facesRight = !facesRight;
    setScale(scaleXY() * Vec2{-1, 1});
}
