/*
 * Holds a finger on the window of page 33 and follows three things: the animations in the trace,
 * the music parameter "tap33", and the bone that moves with the finger. Pressing raises the
 * parameter and letting go brings it back to zero. The bone's position is read straight from the
 * skeleton, since the trace is not used for it.
 */
#include "Core/QORAudioManager.h"
#include "skeleton/Skeleton.h"
#include "support/Book.h"

using namespace engine;

TEST_F(Book, TheWindowAnswersAHeldFingerAndTheMusicFollows) {
    openStory(33);
    const drive::Picture before = picture();
    const auto level = [&] { return QORAudioManager::sharedQORAudioManager()->getParameterValue("tap33"); };

    // This tap falls outside the window and must start nothing.
    play("tap 100 1000");
    EXPECT_THAT(trace, Lacks("animation * 1 tap"));

    play("down 768 950; wait 1");
    EXPECT_THAT(trace,
                HasInOrder("animation * 2 wenna_tap once", "animation * 1 tap once", "animation * 1 repose loop"));
    EXPECT_NEAR(level(), 5, 0.1);
    EXPECT_GT(difference(before, picture()), 0.005);

    // After 1.6 seconds the level must be exactly 0, whereas the held level above is allowed 0.1
    // either way.
    play("mark; up; wait 1.6");
    EXPECT_THAT(trace, Has("animation * 2 wenna_start loop"));
    EXPECT_EQ(level(), 0);
}

TEST_F(Book, TheMothFollowsTheHeldFingerAndOutsideTheWindowOnlySideways) {
    openStory(33);
    const Node& window = node("window");
    const Skeleton* skeleton = nullptr;
    // Keeps the first child that is a skeleton; the cast gives null for the others.
    for (const Node* child : window.children())
        skeleton = skeleton ? skeleton : dynamic_cast<const Skeleton*>(child);
    ASSERT_NE(skeleton, nullptr);
    const auto moth = [&] { return skeleton->bone("NULL").position(); };

    play("down 768 950; move 868 1050");
    EXPECT_EQ(moth(), (Vec2{100, 100}));
    play("move 1400 1300");
    // The position is the finger's offset from 768 950. Across, 1400 - 768 gives 632; upward, 1300
    // - 950 would give 350, but the last height inside, 100, is kept.
    EXPECT_EQ(moth(), (Vec2{632, 100})) << "beyond the window";
    play("move 800 1000");
    EXPECT_EQ(moth(), (Vec2{32, 50}));

    // A finger that starts outside holds nothing.
    play("up; down 100 100; move 800 1000");
    EXPECT_EQ(moth(), (Vec2{32, 50}));
    play("up");
}
