#include "support/Book.h"

TEST_F(Book, TheFirstTapOnTheWellWakesTheTentacleOnce) {
    openStory(83);
    play("mark; tap 100 1000; wait 1");
    EXPECT_THAT(trace, Lacks("animation spine_grevel_p83_tentacle 0 tentacle"));

    play("mark; tap-node container/touch_well; wait 8; tap-node container/touch_well; wait 1");
    EXPECT_THAT(trace, HasInOrder("animation spine_grevel_p83_well 0 tentacle once",
                                  "animation spine_grevel_p83_tentacle 0 tentacle once",
                                  "animation spine_grevel_p83_fish3 0 tentacle once",
                                  "sound *fx_greyfallow_p83_tap.mp3 once"));
    EXPECT_THAT(trace, HasTimes("sound *fx_greyfallow_p83_tap.mp3 once", 1));
}

TEST_F(Book, TheUnderwaterCycleBringsTheShoalsAndTheGlowingFishAndStartsAgain) {
    openStory(83, phone);
    play("wait 45");
    // The trace starts at the page's entry; the first cycle starts a second later.
    EXPECT_THAT(trace, HasAt("animation spine_grevel_p83_atrezzo_bank_fish 0 tap once", 11.5));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p83_atrezzo_bank_fish 0 tap once", 3));
    EXPECT_NEAR(node("container").scale(), 0.56, 0.001);
    play("wait 5");
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p83_atrezzo_bank_fish 0 tap once", 4));
}
