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
class SettledUnderwater : public Book, public testing::WithParamInterface<standin::DeviceClass> {};

using enum standin::DeviceClass;

} // namespace

// The well's box is compared with the touch as it stands in the camera's space, which the scene lays out for the
// camera at rest: while the camera glides, the tap that counts is at the box's own numbers.
TEST_P(UnderwaterWell, TheFirstTapOnTheWellWakesTheTentacleOnce) {
    openStory(83, GetParam().device);
    const engine::Vec2 box = node("container/touch_well").boundingBox().center();
    play(fmt::format("wait {}; mark; tap 100 1000; wait 1", GetParam().waitBefore));
    EXPECT_THAT(trace, Lacks("animation spine_grevel_p83_tentacle 0 tentacle"));

    const std::string tapTheBox = fmt::format("tap {} {}", box.x, box.y);
    play("mark; " + tapTheBox + "; wait 1.2");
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

    play(tapTheBox + "; wait 1");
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

// Once the camera has settled, the box lies on the well as it is drawn, and only there.
TEST_P(SettledUnderwater, TheWellAnswersWhereItIsDrawn) {
    openStory(83, GetParam());
    play("wait 17; mark");
    const auto& well = node("container/well");
    // The picture of the well stands on its origin, 380 points high.
    const auto tapAt = [&](engine::Vec2 onTheWell) {
        const engine::Vec2 point = well.toWorld(onTheWell);
        play(fmt::format("tap {} {}; wait 0.5", point.x, point.y));
    };
    tapAt({0, 700});
    tapAt({-400, 190});
    EXPECT_THAT(trace, Lacks("animation spine_grevel_p83_well 0 tentacle"));
    tapAt({0, 190});
    EXPECT_THAT(trace, Has("animation spine_grevel_p83_well 0 tentacle once"));
}

INSTANTIATE_TEST_SUITE_P(Story, SettledUnderwater, testing::Values(Tablet, Phone),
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
