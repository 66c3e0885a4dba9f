#include "Widgets/QORCracklingLight.h"

#include <gtest/gtest.h>

TEST(CracklingLight, EasesUpFirstThenWandersWithinItsBoundsWithoutJumping) {
    QORCracklingLight flame;
    flame.setup(0.5s, 0.5s, 2, 4);
    EXPECT_FLOAT_EQ(flame.update(0), 2);
    EXPECT_NEAR(flame.update(0.25f), 2.586, 0.001);
    EXPECT_FLOAT_EQ(flame.update(0.25f), 4);
    EXPECT_FLOAT_EQ(flame.update(9), 4);
    for (int frame = 0; frame < 600; ++frame)
        EXPECT_NEAR(flame.update(1.f / 60), 3, 1.0001);

    flame.setup(0s, 0s, 2, 4);
    EXPECT_NEAR(flame.update(0), 3, 1.0001);
}
