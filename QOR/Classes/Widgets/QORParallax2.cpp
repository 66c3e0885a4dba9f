/*
 * Moves each child into the layer node without its skeletons, then schedules its whole subtree
 * again.
 */
#include "Widgets/QORParallax2.h"

#include "skeleton/Skeleton.h"

using namespace engine;

void QORParallax2::makeLayer(Node& child, int z, Vec2 ratio) {
    // Makes up for the part of the widget's position that the ratio takes away: at x 100 with
    // ratio 0.4 the layer shifts by 0.6 * 100 = 60.
    const Vec2 offset = child.position() + (Vec2{1, 1} - ratio) * position();
    lookForSpines(&child);
    child.removeFromParent();
    layerNode->addLayer(&child, z, ratio, offset);
    scheduleChildsUpdate(&child);
}

void QORParallax2::lookForSpines(Node* node) {
    for (Node* child : Children(node->children())) {
        if (dynamic_cast<Skeleton*>(child))
            child->removeFromParent();
        else
            lookForSpines(child);
    }
}

void QORParallax2::scheduleChildsUpdate(Node* node) {
    for (Node* child : node->children())
        scheduleChildsUpdate(child);
    node->scheduleUpdate();
}
