/*
 * Checks that the first turn on story page 9 starts the meteorite's fall instead of leaving, and
 * that the page then holds until a moment that depends on the device.
 */
#include "support/Book.h"

namespace {

struct Fall {
    standin::DeviceClass device;
    // Seconds from the first turn until another one may leave the page.
    double turnsFrom;
};

class MeteoriteFall : public Book, public testing::WithParamInterface<Fall> {};

using enum standin::DeviceClass;

} // namespace

TEST_P(MeteoriteFall, StartsWithATurnAndLetsThePageGoOnlyAfterTheImpact) {
    openStory(9, GetParam().device);
    const engine::Vec2 start = node("background/meteor").position();
    play("mark; press rightButton; wait 1");
    EXPECT_THAT(trace, HasInOrder("sound *p9_meteorite.mp3 once", "sound *p9_meteorite.ogg once"));
    EXPECT_THAT(trace, Lacks("transition"));
    EXPECT_NE(node("background/meteor").position(), start);

    // Presses 0.4 s too early, at 11.6 s on a tablet and 15.5 s on a phone; the press that must
    // work comes 0.2 s after the limit. The tap must not start the sounds again.
    play(fmt::format("tap 768 1000; wait {}; press rightButton; wait 0.1", GetParam().turnsFrom - 1.4));
    EXPECT_THAT(trace, HasTimes("sound", 2));
    EXPECT_THAT(trace, Lacks("transition"));

    play("wait 0.5");
    EXPECT_THAT(trace, HasAt("vibrate 0.5", 12));
    EXPECT_EQ(node("background/dialogPH1").opacity(), GetParam().device == Tablet ? 255 : 0);
    play("press rightButton; await page");
    EXPECT_THAT(trace, Has("transition turn-forward"));
}

INSTANTIATE_TEST_SUITE_P(Story, MeteoriteFall, testing::Values(Fall{Tablet, 12}, Fall{Phone, 15.9}),
                         [](const auto& test) { return test.param.device == Phone ? "Phone" : "Tablet"; });
