#include "support/Book.h"

TEST_F(Book, TheSootPageRubsWithPageTwentySevensSoundAndTurnsPlainly) {
    openStory(12);
    EXPECT_THAT(trace, Has("sound FX/greyfallow/fx_greyfallow_p27_rasca.ogg loop"));
    const drive::Picture before = picture();
    play("swipe 500 700 1000 1000 1");
    EXPECT_GT(difference(before, picture()), 0.01);

    allowMissing();
    play("mark; press rightButton; await page");
    EXPECT_THAT(trace, Has("transition turn-forward 1"));
}

TEST_F(Book, OnlyATouchOnTheBurnRevealsIt) {
    openStory(13);
    const engine::Node& unburnt = node("background/no_burn");
    play("tap 200 1400; wait 3.5");
    EXPECT_EQ(unburnt.opacity(), 255);

    play("tap 768 380; wait 1.5");
    EXPECT_GT(unburnt.opacity(), 0);
    EXPECT_LT(unburnt.opacity(), 255);
    play("wait 1.6");
    EXPECT_EQ(unburnt.opacity(), 0);
}
