/*
 * These tests open three layered story pages and check how their layers and elements answer touch,
 * tilt and time. The crater and well tests read node positions straight from the parallax widget,
 * while sounds and animations are looked for in the trace. The forest test runs on both devices,
 * whose page classes and node trees differ.
 */
#include "Core/QORManager.h"
#include "Core/QORPageControls.h"
#include "Widgets/QORParallax2.h"
#include "support/Book.h"

TEST_F(Book, TheCraterSettlesThenFollowsTheFingerWithoutAMenuButton) {
    openStory(10);
    EXPECT_EQ(QORManager::sharedQORManager()->pageControls->menuButton->opacity(), 0);
    auto& layers = node<QORParallax2>("parallaxContainer");
    const engine::Node& sky = *layers.layerNode->children().front();
    const engine::Node& crater = *layers.layerNode->children().at(8);
    // Both world positions are taken before anything plays, as the baseline for the swipe. The
    // settling afterwards moves the container in y, so only x is compared.
    const engine::Vec2 skyAt = sky.toWorld({}), craterAt = crater.toWorld({});

    play("wait 3.5");
    EXPECT_FLOAT_EQ(layers.position().y, -35);
    play("swipe 400 1000 700 1000 0.5; wait 0.1");
    // The swipe goes 300 to the right, yet the first layer must keep its x while the ninth child
    // moves by more than 20: layers follow the finger by different amounts.
    EXPECT_FLOAT_EQ(sky.toWorld({}).x, skyAt.x);
    EXPECT_GT(crater.toWorld({}).x, craterAt.x + 20);
    EXPECT_THAT(trace, Has("gyroscope on"));
}

TEST_F(Book, TheWellHoldsStillUntilAMomentAfterTheFirstTouchWhichZoomsEveryLayer) {
    openStory(4);
    auto& layers = node<QORParallax2>("parallaxContainer");
    // The layer node rests at exactly zero until the page starts to follow, so any other position
    // counts as movement.
    const auto moved = [&] { return layers.layerNode->position() != engine::Vec2{}; };
    play("tilt 2 2; wait 1");
    EXPECT_FALSE(moved());

    play("swipe 400 1000 700 1000 0.3; wait 0.5");
    // The touch has already started the zoom and the sound, but the layers must still hold 0.5 s
    // after the swipe. One more second is enough for the tilt set earlier to show.
    EXPECT_FALSE(moved());
    EXPECT_THAT(trace, HasTimes("animation * 0 zoom once", 3));
    EXPECT_THAT(trace, HasTimes("sound *p4_well.mp3 once", 1));
    play("wait 1");
    EXPECT_TRUE(moved());

    play("mark; tap 768 1200; wait 0.5");
    // The mark leaves the first touch out of the search, so a sound or zoom found here could only
    // come from this second tap.
    EXPECT_THAT(trace, Lacks("sound"));
    EXPECT_THAT(trace, Lacks("animation * zoom"));
}

namespace {

class ForestPage : public Book, public testing::WithParamInterface<standin::DeviceClass> {};

} // namespace

TEST_P(ForestPage, TheFirstTouchAnywhereIsHeardAndEachElementAnswersOnce) {
    openStory(2, GetParam());
    const bool tablet = GetParam() == standin::DeviceClass::Tablet;
    EXPECT_EQ(pageClass(), tablet ? "greyfallow_p2" : "greyfallow_p2_iphone");
    // The tablet keeps the holder in a plain container, the phone inside the parallax layer node,
    // so each needs its own lookup.
    const engine::Node& holder = tablet ? node("container/text_holder")
                                        : *node<QORParallax2>("parallaxContainer").layerNode->require("text_holder");
    EXPECT_EQ(holder.children().size(), 1u);

    // The first tap lands away from the element and the next two on the same spot, 2 s apart.
    // Three taps must still give one sound and one answer from each animation.
    play(tablet ? "tap 1000 1900; wait 0.2; tap 400 500; wait 2; tap 400 500; wait 0.2"
                : "tap 320 1100; wait 0.2; tap 150 500; wait 2; tap 150 500; wait 0.2");
    EXPECT_THAT(trace, HasTimes("sound *p2_forest.mp3 once", 1));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p2_forest 0 tap once", 1));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p2_background 0 tap once", 1));
}

INSTANTIATE_TEST_SUITE_P(Story, ForestPage, testing::Values(standin::DeviceClass::Tablet, standin::DeviceClass::Phone),
                         [](const auto& test) {
                             return test.param == standin::DeviceClass::Phone ? "Phone" : "Tablet";
                         });
