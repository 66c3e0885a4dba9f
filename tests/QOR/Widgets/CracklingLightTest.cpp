/*
 * Checks the brightness curve of a flame by feeding it fixed time steps: sine-eased ramps between
 * two bounds, whose changed settings wait for the next ramp.
 */
#include "Widgets/QORCracklingLight.h"

#include <gtest/gtest.h>

TEST(CracklingLight, EasesUpFirstThenWandersWithinItsBoundsWithoutJumping) {
    QORCracklingLight flame;
    flame.setup(0.5s, 0.5s, 2, 4);
    EXPECT_FLOAT_EQ(flame.update(0), 2);
    // Halfway through the ramp a sine ease-in gives 2 + 2 * (1 - cos 45°) = 2.586.
    EXPECT_NEAR(flame.update(0.25f), 2.586, 0.001);
    EXPECT_FLOAT_EQ(flame.update(0.25f), 4);
    EXPECT_FLOAT_EQ(flame.update(9), 4);
    for (int frame = 0; frame < 600; ++frame)
        EXPECT_NEAR(flame.update(1.f / 60), 3, 1.0001);

    flame.setup(0s, 0s, 2, 4);
    EXPECT_NEAR(flame.update(0), 3, 1.0001);
}

TEST(CracklingLight, NewBoundsActFromTheNextRampAndTheFireplaceKeepsToItsOwn) {
    QORCracklingLight flame;
    flame.setup(0.5s, 0.5s, 2, 2);
    flame.setMinBrightness(9);
    flame.setMaxBrightness(9);
    flame.setMinPeriod(1s);
    flame.setMaxPeriod(1s);
    EXPECT_FLOAT_EQ(flame.update(0.25f), 2) << "the running ramp keeps its target";
    EXPECT_FLOAT_EQ(flame.update(0.25f), 2);
    EXPECT_FLOAT_EQ(flame.update(0.01f), 2) << "the next ramp starts where the last ended";
    // The 0.01 s that opened this ramp does not count: 2 + 7 * (1 - cos 45°) = 4.0503 at half of 1
    // s.
    EXPECT_NEAR(flame.update(0.5f), 4.0503, 0.001) << "and lasts the new period";
    EXPECT_FLOAT_EQ(flame.update(0.5f), 9);

    flame.firePlace();
    EXPECT_FLOAT_EQ(flame.update(0), 1.2f);
    for (int frame = 0; frame < 600; ++frame)
        EXPECT_NEAR(flame.update(1.f / 60), 1.45, 0.2501);
}
