/*
 * Works out the upright box around a transformed box, and the transform that undoes another.
 */
#include "base/Geometry.h"

#include <limits>

namespace engine {

Rect Transform::bounds(const Rect& box) const {
    // A rotation can make any corner the outermost, so all four are mapped before the extremes are
    // taken.
    const Vec2 p = *this * box.origin;
    const Vec2 q = *this * Vec2{box.maxX(), box.minY()};
    const Vec2 r = *this * Vec2{box.minX(), box.maxY()};
    const Vec2 s = *this * Vec2{box.maxX(), box.maxY()};
    return Rect::between({std::min({p.x, q.x, r.x, s.x}), std::min({p.y, q.y, r.y, s.y})},
                         {std::max({p.x, q.x, r.x, s.x}), std::max({p.y, q.y, r.y, s.y})});
}

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    const float k = determinant != 0 ? 1 / determinant : std::numeric_limits<float>::quiet_NaN();
    // Doubling with tx = 6 gives k = 0.25, so a and d become 0.5 and tx becomes -3.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace engine
