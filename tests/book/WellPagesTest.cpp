/*
 * Checks the first touch on two well pages, 82 and 74, and the way page 82 is left. Each touch
 * test compares a picture taken before the touch with one some seconds later, then touches again
 * and counts trace entries since the mark to show that the reaction comes once. The turn from page
 * 82 runs on both device classes, because its transition differs between them.
 */
#include "support/Book.h"

namespace {

// One device class and the trace entry that its forward turn must leave.
struct Leaving {
    standin::DeviceClass device;
    const char* transition;
};

class WellPageTurn : public Book, public testing::WithParamInterface<Leaving> {};

using enum standin::DeviceClass;

} // namespace

TEST_F(Book, TheFirstTouchWakesTheWellAndDrawsTheReaderIn) {
    openStory(82);
    EXPECT_THAT(trace, Lacks("param Pgs 82.1"));
    const drive::Picture before = picture();
    play("mark; tap 768 1000; wait 3.6");
    EXPECT_THAT(trace, HasAt("param Pgs 82.1", 0));
    // The rectangle is an origin and a size, so it covers 300 to 1300 across and 500 to 1200 up;
    // over a tenth of difference is asked for there.
    EXPECT_GT(difference(before, picture(), engine::Rect{{300, 500}, {1000, 700}}), 0.1);

    play("tap 900 1200; wait 4");
    EXPECT_THAT(trace, HasTimes("param Pgs 82.1", 1));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p82_crows 0 tap", 1));
}

TEST_P(WellPageTurn, FadesLongOnTabletsOnly) {
    openStory(82, GetParam().device);
    play("mark; press rightButton; await page");
    EXPECT_THAT(trace, Has(GetParam().transition));
    // Turning by the button does not count as the touch that wakes the well, so the music stays as
    // it was.
    EXPECT_THAT(trace, Lacks("param Pgs 82.1"));
}

INSTANTIATE_TEST_SUITE_P(Story, WellPageTurn,
                         testing::Values(Leaving{Tablet, "transition fade 6"},
                                         Leaving{Phone, "transition turn-forward"}),
                         [](const auto& test) { return test.param.device == Phone ? "Phone" : "Tablet"; });

TEST_F(Book, TheTremblingGroundGivesWayAtTheFirstTouch) {
    openStory(74);
    EXPECT_THAT(trace, Has("param iphoneP73 0"));
    // Four seconds without a touch show that the stones do not take off by themselves, and the
    // calm picture is taken after them.
    play("wait 4");
    EXPECT_THAT(trace, Lacks("animation spine_grevel_p74_stones 0 fly"));
    const drive::Picture calm = picture();

    play("mark; tap 768 1000; wait 3.5");
    EXPECT_THAT(trace, HasInOrder("animation spine_grevel_p74_well 0 nerves once",
                                  "animation spine_grevel_p74_stones 0 fly once"));
    // By now light streams up out of the well and the stones fly.
    EXPECT_GT(difference(calm, picture(), engine::Rect{{300, 300}, {936, 1200}}), 0.05);

    // No mark comes before this touch, so the counts below cover both touches and must still be
    // one.
    play("tap 768 1000; wait 1");
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p74_stones 0 fly", 1));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p74_well 0 nerves", 1));
}
