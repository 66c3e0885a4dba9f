#pragma once

#include "scene/Node.h"

/// Puts `follower` on a bone of a view's skeleton: at the view's place plus the bone's point, at the view's scale.
/// Either being absent, nothing moves.
template <class View>
void placeOnBone(engine::Node* follower, const View* view, engine::Vec2 (View::*bonePoint)() const) {
    if (follower && view)
        follower->setPosition(view->position() + (view->*bonePoint)() * view->scale());
}
