#pragma once

// For this folder's sources only.

#include "base/Geometry.h"

#include <chipmunk/chipmunk.h>

namespace engine {

inline cpVect toChipmunk(Vec2 point) {
    return cpv(point.x, point.y);
}

inline Vec2 toVec2(cpVect point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

} // namespace engine
