/*
 * Builds a dynamic box body for a node and hands both to a draggable joined to the scene. Events
 * are added once the object exists and is held by a reference.
 */
#include "Physics/DraggableBox.h"

#include "base/Log.h"

using namespace engine;

DraggableBox::~DraggableBox() {
    log("Destructor");
}

Ref<DraggableBox> DraggableBox::create(Node* node, Node* scene, float jointFactor, int priority) {
    // The node is tested here because its size is read before the other overload can check it.
    return node ? create(node, node->size(), scene, jointFactor, priority) : nullptr;
}

Ref<DraggableBox> DraggableBox::create(Node* node, Size size, Node* scene, float jointFactor, int priority) {
    if (!node || !scene)
        return nullptr;
    auto body = makeRef<PhysicsBody>(PhysicsBody::Kind::Dynamic, PhysicsShape::box(size, {.friction = 1}));
    body->motion.linearDamping = 7;
    body->motion.angularDamping = 7;
    Ref box(new DraggableBox(*node, body, *scene, {.jointFactor = jointFactor, .priority = priority}));
    box->addEvents();
    return box;
}
