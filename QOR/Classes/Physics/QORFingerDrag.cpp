/*
 * Turns touches into pin joints: a finger landing on the node's body gets a static anchor, and
 * moving the finger moves the anchor, which drags the body along. Anchors are stored by finger id,
 * so several fingers can hold the body at once. In each touch handler the callback runs before the
 * anchor is made, moved or removed.
 */
#include "Physics/QORFingerDrag.h"

#include "input/TouchDispatcher.h"

#include <algorithm>
#include <limits>

using namespace engine;

QORFingerDrag::QORFingerDrag(Node& dragged, const Ref<PhysicsBody>& body, Node& home, Tuning values)
    : node(&dragged), scene(&home), tuning(values) {
    body->tag = draggableTag;
    node->addComponent(body);
}

void QORFingerDrag::addEvents() {
    if (listener)
        return;
    // A cancelled touch counts as ended, or its anchor would hold the body until the page is left.
    const auto end = [this](Touch& touch) { onTouchEnded(touch); };
    listener = TouchDispatcher::instance().listen({.began = [this](Touch& touch) { return onTouchBegan(touch); },
                                                   .moved = [this](Touch& touch) { onTouchMoved(touch); },
                                                   .ended = end,
                                                   .cancelled = end,
                                                   .swallows = true},
                                                  tuning.priority);
}

bool QORFingerDrag::cmd(const BodyShape& a, const BodyShape& b) {
    // Sorts higher z first, and both bodies need an owner. Equal z counts as a tie, which the
    // stable sort leaves in the order the world gave.
    return a.body->owner()->z() > b.body->owner()->z();
}

Node* QORFingerDrag::sceneOf(Node& node) {
    Node* root = &node;
    while (root->parent())
        root = root->parent();
    return root;
}

Node* QORFingerDrag::makeAnchor(Node& scene, Vec2 point) {
    Node* anchor = create<Node>();
    // The point is in world coordinates, while a node's position is relative to its parent, here
    // the scene.
    anchor->setPosition(scene.toLocal(point));
    anchor->addComponent(makeRef<PhysicsBody>(PhysicsBody::Kind::Static));
    scene.addChild(anchor);
    return anchor;
}

PhysicsBody* QORFingerDrag::draggableAt(Vec2 point) const {
    PhysicsWorld* world = PhysicsWorld::of(*scene);
    if (!world)
        return nullptr;
    std::vector<BodyShape> shapes = world->shapesAt(point);
    std::ranges::stable_sort(shapes, cmd);
    // Tests one bit, not equality: a tag of 144 (128 + 16) also counts as draggable, so such a
    // body on top blocks the drag of one beneath it.
    const auto top =
        std::ranges::find_if(shapes, [](const BodyShape& shape) { return shape.body->tag & draggableTag; });
    return top == shapes.end() ? nullptr : top->body.get();
}

bool QORFingerDrag::onTouchBegan(Touch& touch) {
    if (!mayDrag())
        return false;
    PhysicsBody* body = getPhysicsBody();
    // Refusals come before the callback, so onBegan is not told of touches that start no drag.
    if (!body || !body->world() || draggableAt(touch.location()) != body)
        return false;
    if (onBegan)
        onBegan();

    Node* anchor = makeAnchor(*scene, touch.location());
    // Scaling the force by the mass makes the greatest pull per unit of mass equal the joint
    // factor: a factor of 20000 allows a force of 40000 on mass 2 and 80000 on mass 4.
    body->world()->addJoint({.first = anchor->component<PhysicsBody>(),
                             .second = body,
                             .point = touch.location(),
                             .maxForce = tuning.jointFactor * body->mass(),
                             .tag = tuning.jointTag});
    anchors[touch.finger()] = anchor;
    return true;
}

void QORFingerDrag::onTouchMoved(Touch& touch) {
    if (onMoved)
        onMoved();
    if (const auto held = anchors.find(touch.finger()); held != anchors.end())
        held->second->setPosition(scene->toLocal(touch.location()));
}

void QORFingerDrag::onTouchEnded(Touch& touch) {
    if (onEnded)
        onEnded();
    // Taking the anchor out of the scene is what lets go of the body. The map entry goes last,
    // since its reference keeps the anchor alive during the removal.
    if (const auto held = anchors.find(touch.finger()); held != anchors.end()) {
        held->second->removeFromParent();
        anchors.erase(held);
    }
}
