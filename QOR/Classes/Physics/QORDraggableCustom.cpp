/*
 * Joins a node to a body built from the shape cache, leaving the dragging to the base class and
 * passing the node's contacts to one callback. Construction attaches the body, and addEvents must
 * follow before touches or contacts arrive.
 */
#include "Physics/QORDraggableCustom.h"

#include "Physics/PhysicsShapeCache.h"
#include "base/Log.h"

using namespace engine;

Ref<QORDraggableCustom> QORDraggableCustom::create(Node* node, std::string_view bodyName, Node* scene,
                                                   float jointFactor, int priority) {
    Ref<PhysicsBody> body = PhysicsShapeCache::getInstance()->createBodyWithName(bodyName);
    if (!node || !scene || !body) {
        log("No physics body \"{}\" to drag", bodyName);
        return nullptr;
    }
    Ref draggable(new QORDraggableCustom(*node, body, *scene,
                                         {.jointFactor = jointFactor, .priority = priority, .jointTag = jointTag}));
    draggable->addEvents();
    return draggable;
}

void QORDraggableCustom::addEvents() {
    QORFingerDrag::addEvents();
    // A repeated call must not subscribe twice, or one contact would be reported twice.
    if (contacts)
        return;
    if (PhysicsWorld* world = PhysicsWorld::of(*scene))
        contacts = world->contactBegan.subscribe([this](const PhysicsContact& contact) { onContactBegin(contact); });
}

bool QORDraggableCustom::onContactBegin(const PhysicsContact& contact) {
    // The world's signal covers other bodies too, so contacts without this node are dropped.
    if (onContact && contact.involves(node))
        onContact(contact);
    return true;
}
