#include "physics/PhysicsBody.h"

#include "physics/Chipmunk.h"
#include "physics/PhysicsWorld.h"

#include <chipmunk/chipmunk_structs.h>

namespace engine {
namespace {

/// Null for a shape without points, and for one that is not finite, which would make the simulation's numbers
/// infinite and have it abort.
cpShape* makeCollider(cpBody* body, const PhysicsShape& shape, Vec2 scale) {
    std::vector<cpVect> points;
    for (Vec2 point : shape.points)
        points.push_back(toChipmunk(point * scale));
    const cpFloat radius = std::abs(shape.radius) * std::max(std::abs(scale.x), std::abs(scale.y));
    const auto isFinite = [](cpVect point) { return std::isfinite(point.x) && std::isfinite(point.y); };
    if (!std::isfinite(radius) || !std::ranges::all_of(points, isFinite))
        return nullptr;
    switch (points.size()) {
    case 0:
        return nullptr;
    case 1:
        return cpCircleShapeNew(body, radius, points[0]);
    case 2:
        return cpSegmentShapeNew(body, points[0], points[1], radius);
    default:
        return cpPolyShapeNew(body, static_cast<int>(points.size()), points.data(), cpTransformIdentity, radius);
    }
}

/// A limit is a magnitude, and one that is not a number is none. Taken as it stands, a negative limit turns the clamp
/// inside out, and minus infinity gives the body an infinite velocity, on which the simulation aborts.
cpFloat magnitudeOf(float limit) {
    return std::isnan(limit) ? INFINITY : std::abs(limit);
}

void integrateVelocity(cpBody* body, cpVect gravity, cpFloat damping, cpFloat dt) {
    const auto& motion = static_cast<PhysicsBody*>(cpBodyGetUserData(body))->motion;
    cpBodyUpdateVelocity(body, motion.feelsGravity ? gravity : cpvzero, damping, dt);

    const cpVect velocity = cpvmult(cpBodyGetVelocity(body), cpfclamp01(1 - dt * motion.linearDamping));
    const cpFloat spin = cpBodyGetAngularVelocity(body) * cpfclamp01(1 - dt * motion.angularDamping);
    const cpFloat spinLimit = magnitudeOf(motion.angularVelocityLimit);
    cpBodySetVelocity(body, cpvclamp(velocity, magnitudeOf(motion.velocityLimit)));
    cpBodySetAngularVelocity(body, cpfclamp(spin, -spinLimit, spinLimit));
}

/// From 0, which a value that is not a number also gives. A restitution above 1 adds speed at every bounce until it
/// is infinite, and an infinite friction meets a contact without pressure in a product that is not a number: on
/// either the simulation aborts.
float boundedBy(float value, float highest) {
    return value > 0 ? std::min(value, highest) : 0;
}

float angleOfXAxis(const Transform& transform) {
    return std::atan2(transform.b, transform.a);
}

float determinant(const Transform& transform) {
    return transform.a * transform.d - transform.b * transform.c;
}

} // namespace

PhysicsBody::PhysicsBody(Kind kind, std::vector<PhysicsShape> shapes)
    : dynamic(kind == Kind::Dynamic), parts(std::move(shapes)), body(dynamic ? cpBodyNew(1, 1) : cpBodyNewStatic()) {
    cpBodySetUserData(body, this);
    cpBodySetVelocityUpdateFunc(body, integrateVelocity);
    updateMass();
}

PhysicsBody::~PhysicsBody() {
    cpBodyFree(body);
}

float PhysicsBody::mass() const {
    return static_cast<float>(cpBodyGetMass(body));
}

void PhysicsBody::setMass(float mass) {
    if (mass > 0 && std::isfinite(mass))
        givenMass = mass;
    updateMass();
}

void PhysicsBody::setRotates(bool rotates) {
    canRotate = rotates;
    updateMass();
}

void PhysicsBody::updateMass() {
    if (!dynamic)
        return;
    cpFloat mass = 0;
    cpFloat moment = 0;
    for (const PhysicsShape& part : parts) {
        cpShape* probe = makeCollider(nullptr, part, pose.scale);
        if (!probe)
            continue;
        // A density read as infinite would make a mass that the simulation refuses outright.
        if (const cpFloat share = part.material.density * cpShapeGetArea(probe); share > 0 && std::isfinite(share)) {
            mass += share;
            // A shape tells its moment for a mass of 1, about its own centre of gravity.
            moment += share * (probe->massInfo.i + cpvlengthsq(cpShapeGetCenterOfGravity(probe)));
        }
        cpShapeFree(probe);
    }
    const cpFloat total = givenMass ? *givenMass : mass > 0 ? mass : 1;
    cpBodySetMass(body, total);
    cpBodySetMoment(body, canRotate && moment > 0 ? moment * total / mass : INFINITY);
}

Vec2 PhysicsBody::velocity() const {
    return toVec2(cpBodyGetVelocity(body));
}

void PhysicsBody::setVelocity(Vec2 velocity) {
    if (dynamic)
        cpBodySetVelocity(body, toChipmunk(velocity));
}

float PhysicsBody::angularVelocity() const {
    return static_cast<float>(cpBodyGetAngularVelocity(body));
}

void PhysicsBody::setAngularVelocity(float velocity) {
    if (dynamic)
        cpBodySetAngularVelocity(body, velocity);
}

void PhysicsBody::removeJoints() {
    if (home)
        home->removeJointsOf(*this);
}

void PhysicsBody::onEnter() {
    if (PhysicsWorld* world = PhysicsWorld::of(*owner()); world && !home)
        world->add(*this);
}

void PhysicsBody::onExit() {
    if (home)
        home->remove(*this);
}

PhysicsBody::Pose PhysicsBody::poseOfNode() const {
    const Transform toWorld = owner()->localToWorld();
    const float width = std::hypot(toWorld.a, toWorld.b);
    return {toWorld * owner()->size().center(),
            angleOfXAxis(toWorld),
            {width, width > 0 ? determinant(toWorld) / width : 0}};
}

void PhysicsBody::followNode() {
    const Pose now = poseOfNode();
    // A node placed where no number is, by a damaged anchor say, leaves its body where it was: the simulation would
    // abort on such a position.
    const bool isFinite = std::isfinite(now.position.x) && std::isfinite(now.position.y) && std::isfinite(now.angle) &&
                          std::isfinite(now.scale.x) && std::isfinite(now.scale.y);
    if (!isFinite)
        return;
    // Turning a node changes its measured scale in the last digits; that is no reason for new shapes.
    const bool isRescaled = (now.scale - pose.scale).length() > 1e-4f;
    if (!isRescaled && now.position == pose.position && now.angle == pose.angle)
        return;
    pose = {now.position, now.angle, isRescaled ? now.scale : pose.scale};
    cpBodySetPosition(body, toChipmunk(pose.position));
    cpBodySetAngle(body, pose.angle);
    if (isRescaled) {
        removeShapes();
        addShapes();
    }
    cpSpaceReindexShapesForBody(home->space, body);
}

void PhysicsBody::moveNode() {
    Node& node = *owner();
    const Transform parentToWorld = node.parent() ? node.parent()->localToWorld() : Transform{};
    if (!dynamic || determinant(parentToWorld) == 0)
        return;

    // By differences, so that the node keeps its anchor, its mirroring and its count of whole turns.
    const float turn = std::remainder(cpBodyGetAngle(body) - poseOfNode().angle, 2 * std::numbers::pi);
    node.setRotation(node.rotation() - degrees(determinant(parentToWorld) > 0 ? turn : -turn));
    const Vec2 centre = parentToWorld.inverse() * toVec2(cpBodyGetPosition(body));
    node.setPosition(node.position() + centre - node.localToParent() * node.size().center());

    const Pose moved = poseOfNode();
    pose = {moved.position, moved.angle, pose.scale};
}

void PhysicsBody::addShapes() {
    for (const PhysicsShape& part : parts) {
        cpShape* collider = makeCollider(body, part, pose.scale);
        if (!collider)
            continue;
        cpShapeSetUserData(collider, const_cast<PhysicsShape*>(&part));
        cpShapeSetElasticity(collider, boundedBy(part.material.restitution, 1));
        cpShapeSetFriction(collider, boundedBy(part.material.friction, std::numeric_limits<float>::max()));
        colliders.push_back(cpSpaceAddShape(home->space, collider));
    }
    updateMass();
}

void PhysicsBody::removeShapes() {
    for (cpShape* collider : std::exchange(colliders, {})) {
        cpSpaceRemoveShape(home->space, collider);
        cpShapeFree(collider);
    }
}

} // namespace engine
