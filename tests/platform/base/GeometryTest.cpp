/*
 * Checks that an inverse brings a point back, and that the inverse of a transform with zero
 * determinant puts points outside even a huge rectangle.
 */
#include "base/Geometry.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Geometry, InverseUndoesATransformAndAFlatOneHitsNothing) {
    const Transform transform{0, 2, -3, 0, 10, 20};
    const Vec2 back = transform.inverse() * (transform * Vec2{4, 5});
    EXPECT_NEAR(back.x, 4, 1e-5);
    EXPECT_NEAR(back.y, 5, 1e-5);

    const Rect everywhere{{-1e9, -1e9}, {2e9, 2e9}};
    EXPECT_FALSE(everywhere.contains(Transform{0, 0, 0, 0, 1, 1}.inverse() * Vec2{1, 1}));
}
