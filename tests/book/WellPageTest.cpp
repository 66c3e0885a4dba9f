#include "Core/QORAudioManager.h"
#include "skeleton/Skeleton.h"
#include "support/Book.h"

namespace {

float music() {
    return QORAudioManager::sharedQORAudioManager()->getParameterValue("Pgs");
}

class WellDrops : public Book, public testing::WithParamInterface<standin::DeviceClass> {};

} // namespace

// The drops are drawn over the whole well, front wall and all: they must come from the bucket in its opening and stop
// at the water, or they run down the stone and the ground before it, with the bucket still under water.
TEST_P(WellDrops, FallOnlyIntoTheWell) {
    openStory(67, GetParam());
    const engine::Node& well = node("well");
    for (int i = 0; i < 5; ++i)
        EXPECT_LT(std::abs(node(fmt::format("well/drops{}", i)).position().x), 160) << "drops" << i;

    // The wall, 200 high on a 620 well, and the ground below it, above the page controls.
    const engine::Vec2 foot = well.toWorld({-200, 0}), rim = well.toWorld({200, 195});
    const engine::Rect front = engine::Rect::between({foot.x, foot.y / 2}, rim);
    play("wait 3");
    const auto still = [&] {
        const drive::Picture now = picture();
        play("wait 0.25");
        return difference(now, picture(), front);
    };
    EXPECT_EQ(still(), 0) << "at rest";
    play("swipe 1100 800 700 800 0.2; wait 1.5; swipe 1100 800 700 800 0.2; wait 0.5");
    EXPECT_EQ(still(), 0) << "while the bucket comes up";
    play("wait 1; swipe 1100 800 700 800 0.2; wait 3");
    EXPECT_THAT(trace, Has("animation * 1 repose2 loop"));
    EXPECT_EQ(still(), 0) << "with the bucket up";
}

INSTANTIATE_TEST_SUITE_P(Story, WellDrops, testing::Values(standin::DeviceClass::Tablet, standin::DeviceClass::Phone),
                         [](const auto& test) {
                             return test.param == standin::DeviceClass::Tablet ? "OnTablet" : "OnPhone";
                         });

TEST_F(Book, TheWellPullsOnceForEachLongLeftwardDragThenItsArmAndEyeSplashOnce) {
    openStory(67);
    EXPECT_THAT(trace, HasTimes("sound *p67_well.mp3 once", 1));
    const drive::Picture before = picture();

    // Rightward, vertical and short leftward drags pull nothing.
    play("mark; swipe 900 800 1200 800 0.3; wait 0.5; swipe 900 800 900 300 0.3; wait 0.5; "
         "swipe 900 800 760 800 0.3; wait 0.5");
    EXPECT_THAT(trace, Lacks("animation * 0 tap1"));

    // A drag during a pull is not kept for later.
    play("mark; swipe 1100 800 700 800 0.2; swipe 1100 800 700 800 0.2; wait 1.5");
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p67_boys 0 tap*", 1));
    EXPECT_FLOAT_EQ(music(), 67.1f);

    play("swipe 1100 800 700 800 0.2; wait 1.5; mark; swipe 1100 800 700 800 0.2; wait 2");
    EXPECT_FLOAT_EQ(music(), 67.2f);
    EXPECT_THAT(trace,
                HasInOrder("animation * 0 tap3 once", "sound *p67_pulley.mp3 once", "animation * 1 repose2 loop"));
    EXPECT_GT(difference(before, picture()), 0.005);

    // At rest drags do nothing more; the arm and the eye each splash once.
    play("mark; swipe 1100 800 700 800 0.2; wait 1.6; tap 480 560; tap 480 560; wait 1; tap 768 492; wait 1");
    EXPECT_THAT(trace, Lacks("animation * 0 tap"));
    EXPECT_THAT(trace, HasTimes("animation * 2 arm once", 1));
    EXPECT_THAT(trace, HasTimes("animation * 3 eye once", 1));
    EXPECT_THAT(trace, HasTimes("sound *p67_splash.mp3 once", 2));
}

TEST_F(Book, TheWellMeasuresEachDragFromWhereItBegan) {
    openStory(67);
    // A tap fixes no start for the drags after it.
    play("mark; tap 100 1200; wait 0.5; swipe 1000 800 700 800 0.2; wait 2");
    EXPECT_THAT(trace, Has("animation spine_grevel_p67_boys 0 tap1 once"));
    EXPECT_FLOAT_EQ(music(), 67.1f);

    // While the finger it measures rests, another finger's drag pulls nothing; the resting one's own drag does.
    play("mark; down 1000 800 0; wait 0.2; down 1200 900 1; move 900 900 1; move 700 900 1; up 1; wait 0.5");
    EXPECT_THAT(trace, Lacks("animation * 0 tap2"));
    play("move 800 800 0; wait 0.1; up 0; wait 2");
    EXPECT_THAT(trace, Has("animation * 0 tap2 once"));
}

TEST_F(Book, TheWellLeavesSwipingOnAndGreetsEveryVisit) {
    openStory(67);
    // A tablet asks for a swipe over more than half the width, pulls pending or not.
    play("mark; swipe 1400 1000 700 1000 0.3; wait 0.5");
    EXPECT_THAT(trace, Lacks("transition"));
    play("swipe 1500 1000 100 1000 0.3; await rest");
    EXPECT_THAT(trace, Has("page greyfallow_p68"));
    play("mark; swipe 100 1000 1500 1000 0.3; await rest");
    EXPECT_THAT(trace, Has("page greyfallow_p67"));
    EXPECT_THAT(trace, HasTimes("sound *p67_well.mp3 once", 1));
}

// The bucket, 120 high, starts mostly down in the well, whose rim stands 200 above its foot, comes up out of it and
// stops under the axle that the roof shelters, 406 up.
TEST_F(Book, TheBucketComesUpOutOfTheWellAndStopsUnderItsRoof) {
    openStory(67);
    const auto bucket = [] {
        for (const engine::Node* child : node("well").children())
            if (const auto* skeleton = dynamic_cast<const engine::Skeleton*>(child))
                return skeleton->bone("bucket").worldPosition().y;
        throw std::runtime_error("The well has no skeleton");
    };
    EXPECT_LT(bucket() + 60, 200);
    play("swipe 1100 800 700 800 0.2; wait 1.5; swipe 1100 800 700 800 0.2; wait 1.5; "
         "swipe 1100 800 700 800 0.2; wait 3");
    EXPECT_GT(bucket(), 200);
    EXPECT_LT(bucket() + 120, 406);
}
