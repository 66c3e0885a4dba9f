/*
 * Turns circles, boxes and polygons into lists of points about the node's centre; a hollow box
 * becomes four separate two-point edges.
 */
#include "physics/PhysicsShape.h"

namespace engine {

PhysicsShape PhysicsShape::circle(float radius, PhysicsMaterial material, Vec2 offset) {
    return {{offset}, radius, material};
}

PhysicsShape PhysicsShape::box(Size size, PhysicsMaterial material) {
    // The centre serves as half the size: 10 by 4 gives corners from (-5, -2) to (5, 2).
    const auto [x, y] = size.center();
    return polygon({{-x, -y}, {x, -y}, {x, y}, {-x, y}}, material);
}

PhysicsShape PhysicsShape::polygon(std::vector<Vec2> vertices, PhysicsMaterial material, Vec2 offset) {
    for (Vec2& vertex : vertices)
        vertex += offset;
    return {std::move(vertices), 0, material};
}

std::vector<PhysicsShape> PhysicsShape::edgeBox(Size size, PhysicsMaterial material, float thickness) {
    const std::vector<Vec2> corners = box(size, material).points;
    std::vector<PhysicsShape> sides;
    // The remainder closes the ring: side 3 runs from corner 3 back to corner 0.
    for (std::size_t i = 0; i < corners.size(); ++i)
        sides.push_back({{corners[i], corners[(i + 1) % corners.size()]}, thickness / 2, material});
    return sides;
}

} // namespace engine
