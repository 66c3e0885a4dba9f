#include "support/Book.h"

namespace {

struct Hint {
    standin::DeviceClass device;
    // Where the first hint blob opens, in fractions of the screen.
    float x, y;
};

class InkHintPage : public Book, public testing::WithParamInterface<Hint> {};

} // namespace

TEST_P(InkHintPage, OpensItsHintBlobsThirteenSecondsInAndLeavesThroughBlack) {
    const Hint hint = GetParam();
    openStory(40, hint.device);
    // The page brightens for a moment after its fade.
    play("wait 3");
    const drive::Picture before = picture();
    const engine::Rect spot{{before.width() * hint.x - 15.f, before.height() * hint.y - 15.f}, {30, 30}};
    // Rubbing elsewhere does not bring the hint forward.
    play("down 1300 1400; move 1250 1350; up; wait 7");
    EXPECT_EQ(difference(before, picture(), spot), 0);
    play("wait 2.5");
    EXPECT_GT(difference(before, picture(), spot), 0.5);

    play("mark; press rightButton; await page");
    EXPECT_THAT(trace, Has("transition fade 4"));
}

INSTANTIATE_TEST_SUITE_P(Story, InkHintPage,
                         testing::Values(Hint{standin::DeviceClass::Tablet, 0.50f, 0.35f},
                                         Hint{standin::DeviceClass::Phone, 0.60f, 0.35f}));

TEST_F(Book, TheCorridorScreamsFirstThenSoundsNowAndThenWhateverTheReaderDoes) {
    openStory(44);
    play("tap 768 900; wait 60");
    EXPECT_THAT(trace, HasAt("sound *p44_grito*", 1));
    EXPECT_THAT(trace, HasTimes("sound *p44_grito*", 1));
    const float first = trace.timeOf("sound *p44_sonidos*");
    EXPECT_GE(first, 8);
    EXPECT_LE(first, 12.05);
    // From 8-12 s, then every 13-26 s: two to four plays in a minute.
    EXPECT_GE(trace.count("sound *p44_sonidos*"), 2);
    EXPECT_LE(trace.count("sound *p44_sonidos*"), 4);
}

// Each door opens on its own track and answers again 2.5 s after it was tapped, not before.
TEST_F(Book, EachCorridorDoorOpensOnItsOwnTrackAndAnswersAgainAfterTwoAndAHalfSeconds) {
    openStory(44);
    const char* left = "tap 298 690";
    const char* right = "tap 1238 690";
    play(fmt::format("wait 1; mark; {0}; wait 1; {0}; wait 1.6", left));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p44_corridor 1 doorleft once", 1));
    EXPECT_THAT(trace, HasTimes("sound *p44_doorleft.mp3 once", 1));

    const drive::Picture closed = picture();
    play(fmt::format("mark; {}; {}; tap 768 1500; wait 0.5", left, right));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p44_corridor 1 doorleft once", 1));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p44_corridor 2 doorright once", 1));
    EXPECT_THAT(trace, HasTimes("sound *p44_doorright.mp3 once", 1));
    EXPECT_THAT(trace, HasTimes("animation *", 2)) << "a tap beside the doors opens nothing";
    EXPECT_GT(difference(closed, picture()), 0.005);
}
