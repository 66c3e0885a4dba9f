#include "Core/QORAudioManager.h"
#include "support/Book.h"

TEST_F(Book, TheWindowAnswersAHeldFingerAndTheMusicFollows) {
    openStory(33);
    const drive::Picture before = picture();
    const auto level = [&] { return QORAudioManager::sharedQORAudioManager()->getParameterValue("tap33"); };

    play("tap 100 1000");
    EXPECT_THAT(trace, Lacks("animation * 1 tap"));

    play("down 768 950; wait 1");
    EXPECT_THAT(trace,
                HasInOrder("animation * 2 wenna_tap once", "animation * 1 tap once", "animation * 1 repose loop"));
    EXPECT_NEAR(level(), 5, 0.1);
    EXPECT_GT(difference(before, picture()), 0.005);

    play("mark; up; wait 1.6");
    EXPECT_THAT(trace, Has("animation * 2 wenna_start loop"));
    EXPECT_EQ(level(), 0);
}
