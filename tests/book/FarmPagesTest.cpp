#include "Pages/story/greyfallow_p32.h"
#include "Views/p24/View_greyfallow_P24_farm.h"
#include "Views/p32/View_greyfallow_P32_farm_may_mid2.h"
#include "scene/Screen.h"
#include "support/Book.h"

namespace {

struct Follower {
    int page;
    const char* path;
};

class BoneFollower : public Book, public testing::WithParamInterface<Follower> {};

} // namespace

// A drag swings the farm's bone "NULL" by two fifths of the finger's way, and whatever rides on a bone goes with it.
TEST_P(BoneFollower, StaysOnItsBoneWhenTheFarmSwings) {
    openStory(GetParam().page);
    play("wait 0.5");
    const engine::Vec2 before = node(GetParam().path).position();
    play("swipe 1000 1200 700 1200 0.5; wait 0.1");
    const engine::Vec2 after = node(GetParam().path).position();
    EXPECT_NEAR(after.x - before.x, -120, 10);
    EXPECT_NEAR(after.y, before.y, 3);
}

INSTANTIATE_TEST_SUITE_P(Story, BoneFollower,
                         testing::Values(Follower{24, "RootPanel/smoke"}, Follower{29, "container/smoke"},
                                         Follower{29, "container/jellyfish"}, Follower{32, "container/smoke"},
                                         Follower{32, "container/jellyfish"}, Follower{32, "container/spider1"}),
                         [](const auto& test) {
                             std::string path = test.param.path;
                             std::ranges::replace(path, '/', '_');
                             return fmt::format("Page{}_{}", test.param.page, path);
                         });

TEST_F(Book, EachAprilPlantAnswersOnceAtATimeWhileTheCreaturesComeBack) {
    openStory(29);
    play("tap 268 550; wait 0.3; tap 268 550");
    EXPECT_THAT(trace, HasTimes("sound *fx_greyfallow_p29_mouth.mp3 once", 1));
    EXPECT_THAT(trace, Has("animation spine_grevel_p29_farm_april 13 tap_tree_mouth once"));

    play("wait 1.5; tap 268 550; tap 1188 170");
    EXPECT_THAT(trace, HasTimes("sound *fx_greyfallow_p29_mouth.mp3 once", 2));
    EXPECT_THAT(trace, Has("sound *fx_greyfallow_p29_plant_4.mp3 once"));

    // Once as the page is made, then every 7 s.
    play("wait 12.6");
    EXPECT_THAT(trace, HasTimes("sound *fx_greyfallow_p29_variosbichos.mp3 once", 3));
}

TEST_F(Book, TheSmallAlienPlantInFrontAnswersOneTapAVisit) {
    openStory(29);
    play("tap 388 120; wait 2; tap 388 120; wait 2; tap 388 120");
    EXPECT_THAT(trace, HasTimes("sound *fx_greyfallow_p29_plant_4.mp3 once", 1));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p29_farm_april_front 1 tap_alienplant_small once", 1));
}

TEST_F(Book, TheMayAlienEatsAtItsSecondTapTheTentacleArmsTapAgainAndAgainAndTheWormOnce) {
    openStory(32);
    const char* alien = "tap 1170 420";
    play(fmt::format("{}; wait 0.2; {}; wait 0.2; {}", alien, alien, alien));
    EXPECT_THAT(trace, HasInOrder("animation spine_grevel_p32_alien 0 tap once", "sound *p32_alien.mp3",
                                  "animation spine_grevel_p32_alien 0 tap_eat once",
                                  "animation spine_grevel_p32_cater_alien 0 tap_eat once", "sound *p32_alien_eat.mp3"));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p32_alien 0 tap_eat", 1));

    const char* rightArm = "tap 1380 520";
    play(fmt::format("mark; {}; wait 0.3; {}; wait 1.2; {}; wait 1", rightArm, rightArm, rightArm));
    EXPECT_THAT(trace, HasInOrder("animation spine_grevel_p32_tentacleplant 1 tap1_right once",
                                  "animation spine_grevel_p32_tentacleplant 1 tap2_right once"));
    EXPECT_THAT(trace, HasTimes("sound *fx_greyfallow_p29_plant_2.mp3", 2));
    EXPECT_THAT(trace, Lacks("animation spine_grevel_p32_tentacleplant 2 tap"));

    const char* worm = "tap 640 180";
    play(fmt::format("mark; {0}; wait 0.3; {0}; wait 2; {0}; wait 0.5", worm));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p32_worm 0 tap once", 1));
    EXPECT_THAT(trace, Has("animation spine_grevel_p32_worm 0 repose loop"));
}

namespace {

struct Rider {
    int page;
    const char* farm;
    const char* follower;
    /// The bone's point in the farm's skeleton.
    engine::Vec2 (*bone)(const engine::Node& farm);
    /// How far above the bone the page hangs the follower, in the farm's units.
    float lift;
};

class PhoneFarmRider : public Book, public testing::WithParamInterface<Rider> {};

} // namespace

// The farm pages add a bone's point to the farm's place without scaling one of them, so a phone's scene must leave
// the farm at scale 1: the March smoke then stands on the chimney, and the May spider hangs in line with its bone.
TEST_P(PhoneFarmRider, StaysOverItsBoneOnScreen) {
    const Rider& rider = GetParam();
    openStory(rider.page, phone);
    play("wait 0.5");
    const engine::Node& farm = node(rider.farm);
    const engine::Node& follower = node(rider.follower);
    const engine::Vec2 bone = farm.toWorld(rider.bone(farm)),
                       lifted = farm.toWorld(rider.bone(farm) + engine::Vec2{0, rider.lift});
    const engine::Vec2 at = follower.parent()->toWorld(follower.position());
    EXPECT_NEAR(at.x, bone.x, 1);
    EXPECT_NEAR(at.y, lifted.y, 1);
    EXPECT_GT(at.x, 0);
    EXPECT_LT(at.x, engine::visibleSize().width);
}

INSTANTIATE_TEST_SUITE_P(
    Story, PhoneFarmRider,
    testing::Values(Rider{24, "RootPanel/FarmBackground", "RootPanel/smoke",
                          [](const engine::Node& farm) {
                              return dynamic_cast<const View_greyfallow_P24_farm&>(farm).getSmokeBone();
                          },
                          0},
                    Rider{32, "container/farm_mid2", "container/spider1",
                          [](const engine::Node& farm) {
                              return dynamic_cast<const View_greyfallow_P32_farm_may_mid2&>(farm).getSpiderPos();
                          },
                          230}),
    [](const auto& test) { return fmt::format("Page{}", test.param.page); });

// Its views read how far they may swing as they enter, so the page must have set them by then. The alien, which
// is small on a phone, wakes by itself.
TEST_F(Book, TheFarmInMaySwingsFartherOnAPhoneWhereTheAlienWakesByItself) {
    openStory(32, phone);
    EXPECT_EQ(greyfallow_p32::MaxRight, 630);
    EXPECT_EQ(greyfallow_p32::MaxLeft, -550);
    EXPECT_EQ(greyfallow_p32::MaxTop, 150);
    EXPECT_EQ(greyfallow_p32::MaxBottom, -320);
    play("wait 4.1");
    EXPECT_THAT(trace, HasAt("animation spine_grevel_p32_alien 0 tap once", 4));
}

// However far the finger goes, the farm's bone stops at the page's bound, and the smoke with it.
TEST_F(Book, TheFarmInMaySwingsNoFartherThanItsPageAllows) {
    openStory(32);
    const float before = node("container/smoke").position().x;
    play("mark; swipe 100 1200 1400 1200 1; swipe 100 1200 1400 1200 1; wait 0.1");
    EXPECT_THAT(trace, Lacks("page"));
    EXPECT_NEAR(node("container/smoke").position().x - before, 470, 2);
}
