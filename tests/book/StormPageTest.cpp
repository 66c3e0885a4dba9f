/*
 * Touches page 16 repeatedly and reads from the trace which strike each touch brings. A touch
 * counts once the shaking of the one before is over, so the scripts space their touches by 1.2
 * seconds. The tests also follow the thunder, which changes between two sounds, and the fade by
 * which the page leaves.
 */
#include "particles/ParticleSystem.h"
#include "support/Book.h"

TEST_F(Book, EachTouchAfterTheShakingBringsDownOneOfSixStrikes) {
    openStory(16);
    const auto& sparks = node<engine::ParticleSystem>("container/sparks_part");
    const drive::Picture calm = picture();
    play("tap 768 1500; wait 0.1");
    EXPECT_GT(difference(calm, picture()), 0.2);
    EXPECT_THAT(trace,
                HasInOrder("animation spine_grevel_p16_barrenmoor 0 lightning once", "torch on", "vibrate 0.5",
                           "animation spine_grevel_p16_meteor 0 strike_01 once", "sound *p16_thunderbolt_2.mp3 once"));

    // Touches while the land still shakes are lost.
    play("mark; tap 768 1500; wait 0.9; tap 768 1500; wait 0.3");
    // The second strike would play the glows, so their absence shows that both touches were lost.
    // The mark came 0.1 seconds after the first touch, so the torch goes off about 0.5 seconds
    // after it.
    EXPECT_THAT(trace, Lacks("animation spine_grevel_p16_glows"));
    EXPECT_THAT(trace, HasAt("torch off", 0.4));

    // Four more touches bring the count from strike 1 to strike 5. Closer together, some would be
    // lost and the sixth touch below would meet the wrong strike.
    for (int strike = 2; strike <= 5; ++strike)
        play("tap 768 1500; wait 1.2");
    EXPECT_FALSE(sparks.isRunning());
    play("mark; tap 768 1500; wait 1.2; tap 768 1500; wait 1.2");
    EXPECT_THAT(trace,
                HasInOrder("animation spine_grevel_p16_glows 1 glow_end once", "sound *p16_thunderbolt_1.mp3 once"));
    EXPECT_THAT(trace, HasTimes("torch on", 1));

    play("mark; press rightButton; await page");
    EXPECT_THAT(trace, Has("transition fade 2"));
}

TEST_F(Book, TheThunderAlternatesFromStrikeToStrike) {
    openStory(16);
    for (int strike = 1; strike <= 4; ++strike)
        play("tap 768 1500; wait 1.2");
    // ElementsAre fixes the number as well as the order: four touches, four sounds and no other.
    EXPECT_THAT(trace.of("sound"),
                testing::ElementsAre(testing::HasSubstr("thunderbolt_2"), testing::HasSubstr("thunderbolt_1"),
                                     testing::HasSubstr("thunderbolt_2"), testing::HasSubstr("thunderbolt_1")));
}
