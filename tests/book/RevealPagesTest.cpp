/*
 * Plays scripted touches on story pages 12, 13 and 27 and checks what they uncover and how the
 * page is left. Each test opens a page, plays gestures, then reads the trace, a node's opacity or
 * the difference between two pictures. The frost page runs once per device, since its closing
 * transition differs.
 */
#include "support/Book.h"

TEST_F(Book, TheSootPageRubsWithPageTwentySevensSoundAndTurnsPlainly) {
    openStory(12);
    EXPECT_THAT(trace, Has("sound FX/greyfallow/fx_greyfallow_p27_rasca.ogg loop"));
    const drive::Picture before = picture();
    play("swipe 500 700 1000 1000 1");
    EXPECT_GT(difference(before, picture()), 0.01);

    play("mark; press rightButton; await page");
    EXPECT_THAT(trace, Has("transition turn-forward 1"));
}

TEST_F(Book, OnlyATouchOnTheBurnRevealsIt) {
    openStory(13);
    const engine::Node& unburnt = node("background/no_burn");
    // The 3.5 s outlast the 3.1 s within which a touch on the burn clears it, so a fade started by
    // this miss would show.
    play("tap 200 1400; wait 3.5");
    EXPECT_EQ(unburnt.opacity(), 255);

    play("tap 768 380; wait 1.5");
    EXPECT_GT(unburnt.opacity(), 0);
    EXPECT_LT(unburnt.opacity(), 255);
    play("wait 1.6");
    EXPECT_EQ(unburnt.opacity(), 0);
}

namespace {

struct ScratchTurn {
    standin::DeviceClass device;
    const char* transition;
};

class FrostPage : public Book, public testing::WithParamInterface<ScratchTurn> {};

} // namespace

TEST_P(FrostPage, RubsWithTheSameSoundAndFadesUnlessItsLayoutSaysOtherwise) {
    openStory(27, GetParam().device);
    EXPECT_THAT(trace, Has("sound FX/greyfallow/fx_greyfallow_p27_rasca.ogg loop"));
    // The swipe runs right to left in 0.2 s and turns the page without any button.
    play("mark; swipe 1300 1000 200 1000 0.2; await page");
    EXPECT_THAT(trace, Has(GetParam().transition));
}

INSTANTIATE_TEST_SUITE_P(Story, FrostPage,
                         testing::Values(ScratchTurn{standin::DeviceClass::Tablet, "transition fade 4"},
                                         ScratchTurn{standin::DeviceClass::Phone, "transition turn-forward 0.8"}),
                         [](const auto& test) {
                             return test.param.device == standin::DeviceClass::Phone ? "Phone" : "Tablet";
                         });
