/*
 * Story page 30 shows a landscape that has to be panned to its end before the page will turn.
 * These tests tell a pan from a turn by two signs: the x of the parallax container, 0 at the left
 * end and negative once panned, and the page and transition entries of the trace.
 */
#include "support/Book.h"

namespace {

class Panorama : public Book {
protected:
    static float landscapeX() { return node("parallaxContainer").position().x; }
};

} // namespace

TEST_F(Panorama, ThePanoramaPansBeforeItTurnsAndDragsOnlyOncePanned) {
    openStory(30);
    play("swipe 1000 900 700 900 0.3; wait 1");
    EXPECT_EQ(landscapeX(), 0);

    // The first press pans instead of turning, and 5.2 s outlasts the 5 s pan, so the value read
    // next is the resting right end.
    play("mark; press rightButton; wait 5.2");
    EXPECT_THAT(trace, Lacks("page"));
    const float rightEnd = landscapeX();
    EXPECT_LT(rightEnd, -1000);

    play("swipe 700 900 900 900 0.3; wait 0.1");
    EXPECT_GT(landscapeX(), rightEnd);
    play("wait 3");
    EXPECT_LE(landscapeX(), 0);

    play("mark; press rightButton; await page");
    EXPECT_THAT(trace, Has("transition fade 4"));
}

// The swipe that asks for the pan back leaves no speed behind to hurry it: the landscape takes the whole 5 s.
TEST_F(Panorama, ABackwardTurnAtTheRightEndPansBackInsteadOfTurning) {
    openStory(30);
    play("press rightButton; wait 5.2");
    const float rightEnd = landscapeX();
    play("mark; swipe 300 900 1300 900 0.3; wait 2.2");
    EXPECT_THAT(trace, Lacks("transition"));
    // Swipe and wait come to 2.5 s, half of the pan. The right end is negative, hence the minus
    // sign in the tolerance: an end at -2000 allows -1000 give or take 300.
    EXPECT_NEAR(landscapeX(), rightEnd / 2, -rightEnd * 0.15);
    play("wait 3");
    EXPECT_EQ(landscapeX(), 0);
    play("mark; press leftButton; await page");
    EXPECT_THAT(trace, Has("transition turn-back"));
}

TEST_F(Panorama, ThePanoramaComesBackAtItsRightEndAndLeavesAPhonePlainly) {
    openStory(30, phone);
    // The first press pans and the second turns, so the press back has to return to an already
    // panned page.
    play("press rightButton; wait 5.2; press rightButton; await rest; mark; press leftButton; await rest");
    EXPECT_LT(landscapeX(), -300);
    play("mark; press rightButton; await page");
    EXPECT_THAT(trace, Has("transition turn-forward 0.8"));
}
