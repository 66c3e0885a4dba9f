#pragma once

#include "base/Geometry.h"

#include <vector>

namespace engine {

struct PhysicsMaterial {
    float density = 1;
    float restitution = 0;
    float friction = 0;
};

/// Which shapes meet. Two collide when the collision mask of each has a bit of the other's category, and their
/// contact is reported when the contact mask of either has. Within a group the masks do not decide collisions: the
/// shapes of a positive group always collide, those of a negative one never.
struct CollisionFilter {
    int category = ~0;
    int collision = ~0;
    int contactTest = 0;
    int group = 0;

    bool collidesWith(const CollisionFilter& other) const {
        if (group != 0 && group == other.group)
            return group > 0;
        return (collision & other.category) && (other.collision & category);
    }
    bool reportsContactWith(const CollisionFilter& other) const {
        return (contactTest & other.category) || (other.contactTest & category);
    }
};

/// A piece of a body, in the points of the body's node, measured from that node's centre.
struct PhysicsShape {
    static PhysicsShape circle(float radius, PhysicsMaterial material, Vec2 offset = {});
    static PhysicsShape box(Size size, PhysicsMaterial material);
    /// The convex hull of the vertices.
    static PhysicsShape polygon(std::vector<Vec2> vertices, PhysicsMaterial material, Vec2 offset = {});
    /// The four sides of a hollow box, for a static body.
    static std::vector<PhysicsShape> edgeBox(Size size, PhysicsMaterial material, float thickness);

    /// One point makes a circle, two an edge, more a polygon; each grown by the radius.
    std::vector<Vec2> points;
    float radius = 0;
    PhysicsMaterial material;
    CollisionFilter filter;
    int tag = 0;
};

} // namespace engine
