/*
 * Plays scripted taps and tilts on page 42 and checks what comes of them. The first test reads the
 * order and number of traced animations and sounds; the second compares where the smoke, jellyfish
 * and liana nodes stand with the bone points that the farm view reports.
 */
#include "Views/p42/View_greyfallow_P42_farm_september.h"
#include "support/Book.h"

TEST_F(Book, TheSeptemberFarmAnswersEachGrowthOnceAndTheJellyfishThreeTimes) {
    openStory(42);
    EXPECT_FALSE(node<engine::ParticleSystem>("background/alienplant").isRunning());

    play("tap 268 250");
    EXPECT_TRUE(node<engine::ParticleSystem>("background/alienplant").isRunning());
    // With the tap above, the growth is touched at 0, 0.2 and 1.7 s; the trace is not marked in
    // between, so a second answer to any of them would break the count of 1.
    play("wait 0.2; tap 268 250; wait 1.5; tap 268 250");
    EXPECT_THAT(trace, HasTimes("animation *farm_september 15 tap_alienplant_front", 1));
    EXPECT_THAT(trace, HasInOrder("sound *p42_tap*", "animation *15 tap_alienplant_front", "sound *p42_caida*"));

    // A tap while the jellyfish still acts is lost; four taps after their ends give three acts.
    play("tap 1198 890; wait 0.3; tap 1198 890; wait 1.2; tap 1198 890; wait 1.2; tap 1198 890; wait 1.2; "
         "tap 1198 890; wait 1.2");
    EXPECT_THAT(trace, HasInOrder("animation *13 tap_jellyfish once", "animation *13 tap_jellyfish2 once",
                                  "animation *13 tap_jellyfish3 once"));
    EXPECT_THAT(trace, HasTimes("animation *13 tap_jellyfish*", 3));
    EXPECT_THAT(trace, HasAt("sound *p42_wenna*", 3));
}

TEST_F(Book, TheSeptemberFarmCarriesTheSmokeAndTheEmittersOnItsBones) {
    openStory(42);
    const engine::Vec2 smokeAtRest = node("background/smoke").position();
    play("tilt 0.6 -0.4; wait 1.5");
    const auto& farm = node<View_greyfallow_P42_farm_september>("background/farm");
    // Placed from the pose of the frame before, so they may trail by a frame's movement.
    const auto expectOn = [&](std::string_view follower, engine::Vec2 bonePoint) {
        const engine::Vec2 at = node(follower).position();
        // Bone points are in the farm's own units: with the farm at (100, 50) and a scale of 2, a
        // bone at (10, 20) is expected at (120, 90).
        const engine::Vec2 bone = farm.position() + bonePoint * farm.scale();
        EXPECT_NEAR(at.x, bone.x, 12) << follower;
        EXPECT_NEAR(at.y, bone.y, 12) << follower;
    };
    expectOn("background/smoke", farm.getSmokeBone());
    expectOn("background/jellyfish", farm.getJellyfishPos());
    expectOn("background/liana", farm.getLianaPos());
    // Without this, a scene that ignored the tilt could pass the checks above.
    EXPECT_GT(std::abs(node("background/smoke").position().x - smokeAtRest.x), 20);
}
