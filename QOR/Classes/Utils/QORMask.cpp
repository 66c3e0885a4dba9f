/*
 * Moves a node's children into a clipping node when it first enters, with the child named "mask"
 * as stencil, and hangs the result under a multiply-blended container.
 */
#include "Utils/QORMask.h"

#include "Widgets/QORLayerMover.h"
#include "base/Log.h"
#include "scene/Sprite.h"

using namespace engine;

void QORClippingNode::setProgram(Node* node, Program* program) {
    if (auto* drawable = dynamic_cast<Drawable*>(node))
        drawable->setProgram(program);
    // Nodes that draw nothing are still descended through, so drawables below them get the
    // program.
    for (Node* child : node->children())
        setProgram(child, program);
}

void QORMask::onEnter() {
    Node::onEnter();
    // On a later entry the container is itself a child and must not be taken in.
    if (clippingNode->parent())
        return;

    // Walks a copy, because takeIn removes each child from the original list.
    for (int z = 0; Node * child : Children(children()))
        takeIn(*child, z++);
    if (!clippingNode->stencil() && !clippingNode->children().empty())
        engine::log("Mask \"{}\" has no child named \"mask\" and shows nothing", name());

    Sprite* container = Sprite::fromFile("Images/blackSolid.jpg");
    if (!container)
        container = create<Sprite>();
    container->setBlend(blending::multiply);
    container->setOpacity(0);
    addChild(container);
    clippingNode->setPosition(container->size().center());
    container->addChild(clippingNode);
}

void QORMask::takeIn(Node& child, int z) {
    child.removeFromParent();
    if (child.name() == "mask") {
        child.setOpacity(0);
        clippingNode->setStencil(&child);
        clippingNode->setAlphaThreshold(0);
    } else {
        clippingNode->addChild(&child);
        if (auto* interested = dynamic_cast<QORMaskChild*>(&child))
            interested->addedToMask();
        child.setZ(z);
    }
    // The move stopped per-frame work, so layer movers are scheduled again.
    if (dynamic_cast<QORLayerMover*>(&child))
        child.scheduleUpdate();
}
