#include "particles/ParticleSystem.h"
#include "scene/Screen.h"
#include "support/Book.h"

namespace {

struct WellTap {
    standin::DeviceClass device;
    const char* waitBefore; // the tap comes while the camera still glides, or once it has settled
};

class UnderwaterWell : public Book, public testing::WithParamInterface<WellTap> {
protected:
    static bool bursting(std::string_view system) {
        return node<engine::ParticleSystem>(fmt::format("container/{}", system)).isRunning();
    }
};

class UnderwaterText : public Book, public testing::WithParamInterface<standin::DeviceClass> {};

using enum standin::DeviceClass;

} // namespace

// The well is hit where it is drawn, wherever the gliding, zooming camera has taken it.
TEST_P(UnderwaterWell, TheFirstTapOnTheWellWakesTheTentacleOnce) {
    openStory(83, GetParam().device);
    play(fmt::format("wait {}; mark; tap 100 1000; wait 1", GetParam().waitBefore));
    EXPECT_THAT(trace, Lacks("animation spine_grevel_p83_tentacle 0 tentacle"));

    play("mark; tap-node container/touch_well; wait 1.2");
    EXPECT_THAT(trace, HasInOrder("animation spine_grevel_p83_well 0 tentacle once",
                                  "animation spine_grevel_p83_tentacle 0 tentacle once",
                                  "animation spine_grevel_p83_fish3 0 tentacle once",
                                  "sound *fx_greyfallow_p83_tap.mp3 once"));
    EXPECT_FALSE(bursting("particle_eat_before"));
    play("wait 0.2");
    EXPECT_TRUE(bursting("particle_eat_before"));
    play("wait 5.6");
    EXPECT_FALSE(bursting("particle_eat_1"));
    play("wait 0.2");
    EXPECT_TRUE(bursting("particle_eat_1"));
    EXPECT_TRUE(bursting("particle_eat_2"));

    play("tap-node container/touch_well; wait 1");
    EXPECT_THAT(trace, HasTimes("sound *fx_greyfallow_p83_tap.mp3 once", 1));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p83_well 0 tentacle", 1));
}

INSTANTIATE_TEST_SUITE_P(Story, UnderwaterWell,
                         testing::Values(WellTap{Tablet, "0"}, WellTap{Phone, "0"}, WellTap{Phone, "17"}),
                         [](const auto& test) {
                             return fmt::format("{}After{}s", test.param.device == Phone ? "Phone" : "Tablet",
                                                test.param.waitBefore);
                         });

// Its holder undoes the camera once it has settled, so the text ends where a page's text stands: centred, as wide
// as the screen.
TEST_P(UnderwaterText, OnceTheCameraHasSettledTheTextStandsAcrossTheScreen) {
    openStory(83, GetParam());
    play("wait 16.5");
    const engine::Node& text = *node("container/textPH").children().front();
    const engine::Rect box = text.localToWorld().bounds({{}, text.size()});
    EXPECT_NEAR(box.center().x, engine::visibleSize().center().x, 1);
    EXPECT_NEAR(box.center().y, engine::visibleSize().center().y, 1);
    EXPECT_NEAR(box.size.width, engine::visibleSize().width, 2);
}

INSTANTIATE_TEST_SUITE_P(Story, UnderwaterText, testing::Values(Tablet, Phone),
                         [](const auto& test) { return test.param == Phone ? "Phone" : "Tablet"; });

TEST_F(Book, TheUnderwaterCycleBringsTheShoalsAndTheGlowingFishAndStartsAgain) {
    openStory(83, phone);
    play("wait 45");
    // The trace starts at the page's entry; the first cycle starts a second later.
    EXPECT_THAT(trace, HasAt("animation spine_grevel_p83_atrezzo_bank_fish 0 tap once", 11.5));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p83_atrezzo_bank_fish 0 tap once", 3));
    EXPECT_NEAR(node("container").scale(), 0.56, 0.001);
    play("wait 5");
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p83_atrezzo_bank_fish 0 tap once", 4));
}
