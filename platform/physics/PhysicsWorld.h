#pragma once

#include "base/Event.h"
#include "physics/PhysicsBody.h"
#include "scene/Scene.h"

struct cpConstraint;
struct cpSpace;

namespace engine {

/// Holds two bodies together at one point, about which both may turn.
struct PinJoint {
    Ref<PhysicsBody> first;
    Ref<PhysicsBody> second;
    /// In the world, at the moment the joint is added.
    Vec2 point;
    float maxForce = std::numeric_limits<float>::infinity();
    bool bodiesCollide = true;
    int tag = 0;
};

/// A shape and the body that it belongs to.
struct BodyShape {
    Ref<PhysicsBody> body;
    const PhysicsShape* shape = nullptr;
};

struct PhysicsContact {
    BodyShape first;
    BodyShape second;

    bool involves(const Node* node) const { return first.body->owner() == node || second.body->owner() == node; }
};

/// Simulates the bodies of one scene, in world points and seconds.
class PhysicsWorld {
public:
    /// The world of the scene that holds the node; null when that has none.
    static PhysicsWorld* of(Node& node);

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    /// Multiplies time; 0 freezes the world.
    float speed() const { return timeScale; }
    void setSpeed(float speed) { timeScale = speed; }

    /// In the order they entered.
    const std::vector<Ref<PhysicsBody>>& bodies() const { return members; }
    std::vector<BodyShape> shapesAt(Vec2 point);

    /// The joint lasts until one of its bodies leaves or drops its joints. False unless it joins two bodies of this
    /// world, at least one of them dynamic.
    bool addJoint(const PinJoint& joint);
    std::vector<PinJoint> joints() const;

    void step(float dt);

    /// Sent after the step in which two shapes came to touch, so a listener may add and remove what it likes.
    Event<const PhysicsContact&> contactBegan;

private:
    friend class PhysicsBody;

    struct Constraint {
        PinJoint joint;
        cpConstraint* pivot;
    };

    void add(PhysicsBody& body);
    void remove(PhysicsBody& body);
    void removeJointsOf(const PhysicsBody& body);
    void followNodes();

    cpSpace* const space;
    std::vector<Ref<PhysicsBody>> members;
    std::vector<Constraint> constraints;
    std::vector<PhysicsContact> newContacts;
    float timeScale = 1;
};

/// A scene that steps a physics world once a frame.
class PhysicsScene : public Scene {
public:
    PhysicsWorld& world() { return physics; }

    void onEnter() override;
    void update(float dt) override { physics.step(dt); }

private:
    PhysicsWorld physics;
};

} // namespace engine
