#pragma once

#include "physics/PhysicsShape.h"
#include "scene/Component.h"

#include <limits>
#include <optional>

struct cpBody;
struct cpShape;

namespace engine {

class PhysicsWorld;

/// A rigid body, centred on the node that it is a component of, and simulated while that node is on stage in a
/// PhysicsScene. A dynamic body moves its node; moving, turning or scaling the node or an ancestor moves any body.
///
///     auto body = makeRef<PhysicsBody>(PhysicsBody::Kind::Dynamic, PhysicsShape::box(node->size(), {.friction = 1}));
///     node->addComponent(body);
class PhysicsBody : public Component {
public:
    enum class Kind { Dynamic, Static };

    /// How a dynamic body moves. It may be changed at any time.
    struct Motion {
        bool feelsGravity = true;
        /// The share of the velocity that is lost, per second.
        float linearDamping = 0;
        float angularDamping = 0;
        float velocityLimit = std::numeric_limits<float>::infinity();
        float angularVelocityLimit = std::numeric_limits<float>::infinity();
    };

    explicit PhysicsBody(Kind kind, std::vector<PhysicsShape> shapes = {});
    PhysicsBody(Kind kind, PhysicsShape shape) : PhysicsBody(kind, std::vector{std::move(shape)}) {}
    ~PhysicsBody() override;

    bool isDynamic() const { return dynamic; }
    const std::vector<PhysicsShape>& shapes() const { return parts; }
    /// Null while it is not simulated.
    PhysicsWorld* world() const { return home; }

    /// Density times area at the node's scale, unless it has been set. A mass that is not positive is ignored.
    float mass() const;
    void setMass(float mass);
    void setRotates(bool rotates);

    /// In world points a second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// In radians a second, anticlockwise.
    float angularVelocity() const;
    void setAngularVelocity(float velocity);

    void removeJoints();

    void onEnter() override;
    void onExit() override;

    Motion motion;
    int tag = 0;

private:
    friend class PhysicsWorld;

    /// Of the node's centre, in the world.
    struct Pose {
        Vec2 position;
        float angle = 0;
        Vec2 scale{1, 1};
    };

    Pose poseOfNode() const;
    void followNode();
    void moveNode();
    void addShapes();
    void removeShapes();
    void updateMass();

    const bool dynamic;
    const std::vector<PhysicsShape> parts;
    cpBody* const body;
    std::vector<cpShape*> colliders;
    PhysicsWorld* home = nullptr;
    Pose pose; ///< Where body and node last agreed.
    std::optional<float> givenMass;
    bool canRotate = true;
};

} // namespace engine
