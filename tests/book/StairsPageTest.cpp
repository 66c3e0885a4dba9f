/*
 * Checks the stairs of page 59: a touch starts the descent and its returning drag sound, while a
 * forward turn leaves at once on a tablet but first brings up the dialog on a phone.
 */
#include "support/Book.h"

TEST_F(Book, TheFirstTouchOnTheStairsStartsOneDescentWithADraggingSoundThatComesBack) {
    openStory(59);
    const engine::Node& steam = node("background/steam");
    const engine::Vec2 steamAt = steam.position();
    // Longer than the 9 s the drag takes to follow a touch, so a descent that began by itself
    // would be noticed.
    play("mark; wait 12");
    EXPECT_THAT(trace, Lacks("sound *p59_drag"));
    EXPECT_THAT(trace, Lacks("param Pgs"));

    // Only the first touch descends: a second one moves nothing further and starts no second chain.
    play("mark; tap 768 800; wait 1; tap 768 800; wait 9");
    EXPECT_THAT(trace, HasInOrder("param Pgs 59.1", "sound *p59_drag.mp3 once"));
    EXPECT_THAT(trace, HasAt("sound *p59_drag.mp3 once", 9));
    EXPECT_THAT(trace, HasTimes("param Pgs 59.1", 1));
    EXPECT_NEAR(steam.position().x, steamAt.x + 300, 0.01);
    EXPECT_NEAR(steam.position().y, steamAt.y - 700, 0.01);

    // The first drag came 1 s before this mark, so the next one must fall between 20.9 and 31.1 s
    // after it.
    play("mark; wait 19.9");
    EXPECT_THAT(trace, Lacks("sound *p59_drag"));
    play("wait 10.2");
    EXPECT_THAT(trace, HasTimes("sound *p59_drag.mp3 once", 1));
}

TEST_F(Book, OnATabletTheStairsLeaveOnTheFirstForwardTurn) {
    openStory(59);
    play("mark; press rightButton; await page");
    EXPECT_THAT(trace, Has("transition turn-forward"));
}

TEST_F(Book, OnAPhoneTheStairsFirstSwapTheTextForTheDialogThenLeave) {
    openStory(59, phone);
    const engine::Node& dialog = node("background/dialogPH");
    EXPECT_EQ(dialog.children().size(), 1u);

    // A turn within the swap runs it again; one after it leaves.
    play("mark; press rightButton; wait 1; press rightButton; wait 0.2");
    EXPECT_THAT(trace, Lacks("transition"));
    // The second press restarted the swap, so at 1.2 s the dialog is still hidden; by 1.6 s it has
    // begun to appear.
    EXPECT_EQ(dialog.opacity(), 0);
    play("wait 0.4");
    EXPECT_GT(dialog.opacity(), 0);
    play("press rightButton; await page");
    EXPECT_THAT(trace, Has("transition turn-forward"));
}
