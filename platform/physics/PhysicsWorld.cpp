/*
 * Keeps a Chipmunk space and the scene's nodes in agreement. A step carries node changes into the
 * bodies, advances the space in short substeps, writes the results back to the nodes, and last
 * reports the contacts gathered on the way. Chipmunk's callbacks find the engine's objects through
 * user data: a body's leads to its PhysicsBody, a collider's to its PhysicsShape.
 */
#include "physics/PhysicsWorld.h"

#include "physics/Chipmunk.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr Vec2 defaultGravity{0, -98};

// Short steps keep ropes taut and fast bodies out of thin walls. After a stall the world does not catch up.
constexpr float longestStep = 1.0f / 170;
constexpr float longestFrame = 0.1f;

/// Chipmunk prints a banner on standard output with its first space, and that stream belongs to the host.
void swallowBanner() {
    flockfile(stdout);
    // Text the host has already buffered must leave before the descriptor is swapped, or it would
    // go to /dev/null.
    std::fflush(stdout);
    const int output = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (output >= 0 && nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        cpSpaceFree(cpSpaceNew());
        // The banner may still sit in the buffer; flushed after the descriptor is restored, it
        // would reach the host.
        std::fflush(stdout);
        dup2(output, STDOUT_FILENO);
    }
    for (int descriptor : {output, nowhere})
        if (descriptor >= 0)
            close(descriptor);
    funlockfile(stdout);
}

cpSpace* makeSpace() {
    static std::once_flag once;
    std::call_once(once, swallowBanner);
    return cpSpaceNew();
}

BodyShape identify(const cpShape* collider) {
    return {static_cast<PhysicsBody*>(cpBodyGetUserData(cpShapeGetBody(collider))),
            static_cast<const PhysicsShape*>(cpShapeGetUserData(collider))};
}

// Runs inside cpSpaceStep, so it only queues the contact for step() to send. Reporting and
// colliding are decided apart: with categories 1 and 2, a first shape with contactTest 2 and
// collision 0 is reported, yet passes through the second.
cpBool beginContact(cpArbiter* arbiter, cpSpace*, void* contacts) {
    CP_ARBITER_GET_SHAPES(arbiter, first, second);
    const PhysicsContact contact{identify(first), identify(second)};
    const CollisionFilter& filter = contact.first.shape->filter;
    if (filter.reportsContactWith(contact.second.shape->filter))
        static_cast<std::vector<PhysicsContact>*>(contacts)->push_back(contact);
    return filter.collidesWith(contact.second.shape->filter);
}

} // namespace

// Climbs to the root, and only the root is tested for being a PhysicsScene.
PhysicsWorld* PhysicsWorld::of(Node& node) {
    if (node.parent())
        return of(*node.parent());
    auto* scene = dynamic_cast<PhysicsScene*>(&node);
    return scene ? &scene->world() : nullptr;
}

PhysicsWorld::PhysicsWorld() : space(makeSpace()) {
    setGravity(defaultGravity);
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space);
    handler->beginFunc = beginContact;
    handler->userData = &newContacts;
}

PhysicsWorld::~PhysicsWorld() {
    // remove() takes the body out of the list, which ends the loop; the space must be empty before
    // it is freed.
    while (!members.empty())
        remove(*members.back());
    cpSpaceFree(space);
}

Vec2 PhysicsWorld::gravity() const {
    return toVec2(cpSpaceGetGravity(space));
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    cpSpaceSetGravity(space, toChipmunk(gravity));
}

void PhysicsWorld::add(PhysicsBody& body) {
    members.push_back(&body);
    body.home = this;
    cpSpaceAddBody(space, body.body);
    // Needs home, set above, to reach the space. The shapes are made at the last known scale, and
    // followNode() rebuilds them if the node's differs.
    body.addShapes();
    body.followNode();
}

void PhysicsWorld::remove(PhysicsBody& body) {
    // The list may hold the last reference, and the body is still used while it is taken apart.
    // Joints and shapes point at it, so they leave first.
    const Ref<PhysicsBody> held = &body;
    removeJointsOf(body);
    body.removeShapes();
    cpSpaceRemoveBody(space, body.body);
    body.home = nullptr;
    std::erase(members, held.get());
}

void PhysicsWorld::followNodes() {
    for (PhysicsBody* body : members)
        body->followNode();
}

std::vector<BodyShape> PhysicsWorld::shapesAt(Vec2 point) {
    followNodes();
    std::vector<BodyShape> found;
    const auto collect = [](cpShape* collider, cpVect, cpFloat, cpVect, void* list) {
        static_cast<std::vector<BodyShape>*>(list)->push_back(identify(collider));
    };
    // A distance of 0 finds only shapes that have the point inside them.
    cpSpacePointQuery(space, toChipmunk(point), 0, CP_SHAPE_FILTER_ALL, collect, &found);
    return found;
}

bool PhysicsWorld::addJoint(const PinJoint& joint) {
    const auto isMember = [this](const PhysicsBody* body) { return body && body->home == this; };
    if (!isMember(joint.first) || !isMember(joint.second) || joint.first.get() == joint.second.get() ||
        !(joint.first->isDynamic() || joint.second->isDynamic()))
        return false;

    // The pivot's anchors are worked out from where the bodies stand now, so nodes moved since the
    // last step must be followed first.
    followNodes();
    cpConstraint* pivot = cpPivotJointNew(joint.first->body, joint.second->body, toChipmunk(joint.point));
    // A negative force, or one that is not a number, becomes 0.
    cpConstraintSetMaxForce(pivot, joint.maxForce > 0 ? joint.maxForce : 0);
    cpConstraintSetCollideBodies(pivot, joint.bodiesCollide);
    constraints.push_back({joint, cpSpaceAddConstraint(space, pivot)});
    return true;
}

std::vector<PinJoint> PhysicsWorld::joints() const {
    std::vector<PinJoint> all;
    for (const Constraint& constraint : constraints)
        all.push_back(constraint.joint);
    return all;
}

void PhysicsWorld::removeJointsOf(const PhysicsBody& body) {
    std::erase_if(constraints, [&](const Constraint& constraint) {
        if (constraint.joint.first != &body && constraint.joint.second != &body)
            return false;
        cpSpaceRemoveConstraint(space, constraint.pivot);
        cpConstraintFree(constraint.pivot);
        return true;
    });
}

void PhysicsWorld::step(float dt) {
    // The frame is cut before it is scaled: 0.5 seconds at speed 2 gives 0.2, not 1.
    const float time = std::min(dt, longestFrame) * timeScale;
    if (time <= 0)
        return;

    followNodes();
    // Rounded up, so no substep exceeds the longest: 0.016 seconds times 170 is 2.72, which makes
    // 3 steps.
    const int steps = static_cast<int>(std::ceil(time / longestStep));
    for (int i = 0; i < steps; ++i)
        cpSpaceStep(space, time / steps);
    for (PhysicsBody* body : members)
        body->moveNode();

    // The queue is emptied first, so listeners cannot disturb the loop. A contact is dropped if an
    // earlier listener took either body out of its world.
    for (const PhysicsContact& contact : std::exchange(newContacts, {}))
        if (contact.first.body->home && contact.second.body->home)
            contactBegan.send(contact);
}

void PhysicsScene::onEnter() {
    Scene::onEnter();
    scheduleUpdate();
}

} // namespace engine
