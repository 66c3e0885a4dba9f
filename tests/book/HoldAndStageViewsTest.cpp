/*
 * Tests pages that answer a held finger or advance in stages: the marmot of page 22, Tobrick on
 * pages 62 and 63, and the moor of page 84. Scripts drive the touches; the trace shows which
 * animations and music cues follow, and the audio manager is asked for the values left standing.
 */
#include "Core/QORAudioManager.h"
#include "support/Book.h"

namespace {

// Gives the value in force now, which a trace cut by a mark may no longer show.
float parameter(std::string_view name) {
    return QORAudioManager::sharedQORAudioManager()->getParameterValue(name);
}

} // namespace

TEST_F(Book, AHeldFingerScrubsTheMarmotOutAndLettingGoRewindsIt) {
    openStory(22);
    EXPECT_EQ(parameter("tap22"), 0);

    play("mark; down 768 1000; wait 1");
    EXPECT_THAT(trace, Has("animation spine_grevel_p22_marmot 1 tap once"));
    EXPECT_EQ(parameter("tap22"), 1);
    const drive::Picture held = picture();

    play("mark; up; wait 0.5");
    EXPECT_EQ(parameter("tap22"), 0);
    // Pressing again during the rewind plays on from there: no fresh tap, and the music is not told.
    play("down 768 1000; wait 0.2; up; wait 1.5");
    EXPECT_THAT(trace, Lacks("param tap22 1"));
    EXPECT_THAT(trace, Has("animation spine_grevel_p22_marmot 1 start once"));
    EXPECT_GT(difference(held, picture()), 0.005);
}

TEST_F(Book, AHoldPastTheEndOfTheMarmotHoldsItsLastPoseAndStillRewinds) {
    openStory(22);
    // The mark comes just before the finger lifts, so the 2.3 s below is the length of the rewind,
    // not of the hold.
    play("down 768 1000; wait 4; mark; up; wait 3");
    // The rewind starts from the last time followed, 0.2 s before the end of the 2.5 s "tap".
    EXPECT_THAT(trace, HasAt("animation spine_grevel_p22_marmot 1 start once", 2.3));
}

TEST_F(Book, TobrickComesApartOneStageAtMostEveryOneAndAHalfSeconds) {
    openStory(62);
    play("mark; tap 768 1000; wait 0.1; tap 768 1000; wait 0.1");
    EXPECT_THAT(trace, HasInOrder("animation * 1 tap once", "param Pgs 62.1"));
    play("wait 2");
    EXPECT_THAT(trace, HasInOrder("animation * 5 skin4 once", "animation * 10 skin9 once"));

    // Refused touches do not restart the wait for the next stage.
    play("mark; tap 768 1000; wait 1; tap 768 1000; wait 0.6; tap 768 1000; wait 3");
    EXPECT_THAT(trace, HasTimes("animation * 11 skin10 once", 1));
    EXPECT_THAT(trace, HasTimes("param Pgs *", 0));

    play("wait 2");
    EXPECT_NEAR(node("container").scale(), 1.15, 0.001);
    EXPECT_EQ(parameter("p62_volume"), 1);
    play("press rightButton; await rest");
    EXPECT_EQ(parameter("p62_volume"), 0);
}

TEST_F(Book, OnPage63TobrickShowsTheEndAndIgnoresTouches) {
    openStory(63);
    EXPECT_THAT(trace, Has("animation spine_grevel_p62_tobrick_rip 1 end once"));
    // The touches are 2 s apart, longer than the pause between stages on page 62, so that pause
    // cannot be what refuses them.
    play("mark; tap 768 1000; wait 2; tap 768 1000; wait 2");
    EXPECT_THAT(trace, Lacks("animation"));
}

TEST_F(Book, TheMoorPullsBackHalfASecondAfterItsPageHasEntered) {
    openStory(84);
    EXPECT_THAT(trace, HasAt("animation spine_grevel_p84_barren_moor 0 tap once", 0.5));
}

TEST_F(Book, OnAPhoneTheMoorPlaysItsPhoneCut) {
    openStory(84, phone);
    EXPECT_THAT(trace, HasInOrder("animation * 0 start_iphone once", "animation * 0 tap_iphone once"));
}

TEST_F(Book, WithTwoFingersTheFirstToLiftStartsTheRewindAndTheSecondChangesNothing) {
    openStory(22);
    // The last number of each touch tells the fingers apart. The mark follows the presses, so the
    // single "tap" counted below is set once the lifting begins, not by the press.
    play("down 700 1000 1; down 900 1000 2; wait 1; mark; up 1; wait 0.3; up 2; wait 2");
    EXPECT_THAT(trace, HasTimes("animation * 1 tap once", 1));
    EXPECT_THAT(trace, HasTimes("param tap22 0", 1));
    EXPECT_THAT(trace, Has("animation spine_grevel_p22_marmot 1 start once"));
}
