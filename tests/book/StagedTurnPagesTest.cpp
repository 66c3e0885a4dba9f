/*
 * Covers pages 50, 53 and 56, where a forward turn first plays a scene and only a later one
 * leaves. The tests press the button at chosen moments and check from the trace that no transition
 * comes too early, that the staged sounds, animations and effects come at their times, and that
 * the page then turns. Marks restart both the trace and its clock, so the times in a test count
 * from its latest mark.
 */
#include "Core/QORManager.h"
#include "Widgets/QORParallax2.h"
#include "particles/ParticleSystem.h"
#include "scene/Screen.h"
#include "support/Book.h"

namespace {

class DevicePage : public Book, public testing::WithParamInterface<standin::DeviceClass> {
protected:
    bool onTablet() const { return GetParam() == tablet; }
};

} // namespace

TEST_P(DevicePage, TheTreesStirAndTheMistClearsOnTheFirstTurnAndTheSecondLeavesAtOnce) {
    openStory(53, GetParam());
    auto& layers = node<QORParallax2>("parallaxContainer");
    if (onTablet()) {
        EXPECT_EQ(layers.anchor(), engine::Vec2{});
    } else {
        EXPECT_EQ(layers.anchor(), (engine::Vec2{0.5f, 0.5f}));
        EXPECT_EQ(layers.position(), engine::visibleSize().center());
    }
    // Looks layers up by their order, so the indices below depend on how the page stacks them. A
    // bad index or a layer of another type throws and fails the test.
    const auto& layer = [&](std::size_t index) -> const engine::Node& {
        return *layers.layerNode->children().at(index);
    };
    const auto& mist = dynamic_cast<const engine::ParticleSystem&>(layer(2));
    const engine::Node& secondText = layer(9);
    // Stops here if the order has changed, because the opacity checks below would otherwise read
    // some other layer.
    ASSERT_EQ(secondText.name(), "text_holder");
    EXPECT_TRUE(mist.isRunning());
    EXPECT_EQ(secondText.opacity(), 0);
    const drive::Picture before = picture();

    play("mark; press rightButton; wait 0.5");
    EXPECT_THAT(trace, Has("sound *p53_trees.mp3 once"));
    EXPECT_THAT(trace, Has("animation spine_grevel_p53_corley 1 tap once"));
    for (const char* tree : {"trees", "branches_front", "branches_back"})
        EXPECT_THAT(trace, Has(fmt::format("animation spine_grevel_p53_{} 0 tap once", tree)));
    EXPECT_FALSE(mist.isRunning());
    EXPECT_THAT(trace, Lacks("transition"));

    // The second turn does not wait for the second text.
    play("mark; press rightButton; wait 0.1");
    EXPECT_THAT(trace, Has("transition turn-forward"));
    // About 0.6 s after the first turn the text is still less than half visible, and yet the page
    // is already leaving.
    EXPECT_LT(secondText.opacity(), 128);
    EXPECT_GT(difference(before, picture()), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Story, DevicePage, testing::Values(standin::DeviceClass::Tablet, standin::DeviceClass::Phone),
                         [](const auto& test) {
                             return test.param == standin::DeviceClass::Phone ? "Phone" : "Tablet";
                         });

TEST_F(Book, ThePitWakesOnTheFirstTurnFlashesLaterAndTurnsOnlyOnceTheFigureHasMoved) {
    openStory(50);
    const engine::Node& dialog = node("dialog");
    // Only the tilt moves the pit, never a finger.
    const engine::Node& depth = *node<QORParallax2>("parallaxContainer").layerNode->children().front();
    const engine::Vec2 depthAt = depth.position();
    play("swipe 500 1000 800 900 0.5; wait 0.2");
    EXPECT_EQ(depth.position(), depthAt);

    // The second press comes 1 s into the scene and has to be swallowed: the page may not turn
    // while the figure is still moving.
    play("mark; press rightButton; wait 1; press rightButton; wait 0.5");
    EXPECT_THAT(trace, HasInOrder("animation spine_grevel_p50_dallow_pit_front 1 tap1 once",
                                  "animation spine_grevel_p50_dallow_pit_back 1 tap1 once", "sound *p50_room.mp3 once",
                                  "param Pgs 50.1"));
    EXPECT_THAT(trace, Lacks("transition"));
    EXPECT_EQ(dialog.opacity(), 0);

    // Brings the clock to 6 s after the first press, just enough to take in the flash from 5.5 to
    // 6 s.
    play("wait 4.5");
    EXPECT_GT(dialog.opacity(), 200);
    EXPECT_THAT(trace, HasAt("torch on", 5.5));
    EXPECT_THAT(trace, HasAt("vibrate 0.5", 5.5));
    EXPECT_THAT(trace, HasAt("torch off", 6));
    play("mark; press rightButton; await page");
    EXPECT_THAT(trace, Has("page greyfallow_p51"));
}

TEST_F(Book, ATurnJustBeforeThePitsFlashLeavesTheTorchOff) {
    openStory(50);
    // The page is left 0.3 s before the flash is due at 5.5 s, and the 2 s that follow run well
    // past it.
    play("press rightButton; wait 5.2; mark; press rightButton; wait 2");
    EXPECT_THAT(trace, Has("transition turn-forward"));
    EXPECT_THAT(trace, Lacks("torch on"));
}

TEST_F(Book, TheRockingChairRoomActsOnceThenGlidesAwayAndFadesToTheNextPage) {
    openStory(56);
    const engine::Node& container = node("container");
    const drive::Picture before = picture();

    // The first turn stands in for the touch, once.
    play("mark; press rightButton; wait 0.5; tap 768 1000; wait 0.5");
    for (const char* act : {"corley 0 tap once", "wenna 0 tap once", "rockchair 0 tap once"})
        EXPECT_THAT(trace, HasTimes(fmt::format("animation spine_grevel_p56_{}", act), 1));
    EXPECT_THAT(trace, HasInOrder("sound *p56_rockingchair.mp3 once", "sound *p56_tap.mp3 once", "vibrate 0.5"));
    EXPECT_THAT(trace, Lacks("transition"));

    // Neither the tap nor the second press at 5 s may replay the act or hurry the turn, which is
    // due at 10.1 s.
    play("mark; press rightButton; wait 5; tap 768 1000; press rightButton; wait 0.1");
    EXPECT_THAT(trace, HasAt("param tap56 1", 0));
    EXPECT_THAT(trace, HasAt("animation spine_grevel_p56_corley 0 zoom once", 2.5));
    EXPECT_THAT(trace, Lacks("animation * tap"));
    EXPECT_THAT(trace, Lacks("transition"));
    EXPECT_GT(container.scale(), 1.05f);
    EXPECT_GT(difference(before, picture()), 0.02);

    // Moves the clock from 5.1 to 10.2 s, just past the fade.
    play("wait 5.1");
    EXPECT_THAT(trace, HasAt("transition fade 3", 10.1));
}

TEST_F(Book, TheRockingChairRoomAsksAgainWhenItsFadeTurnIsRefused) {
    openStory(56);
    QORManager& manager = *QORManager::sharedQORManager();
    // The glide starts at 0.2 s, so its fade is due at about 10.3 s. This stops at 10.2 s, which
    // leaves time to forbid the turn before it is asked for.
    play("press rightButton; wait 0.2; press rightButton; wait 10");
    manager.setCanTurnPage(false);
    play("mark; wait 0.5");
    EXPECT_THAT(trace, Lacks("transition"));

    manager.setCanTurnPage(true);
    // The refused turn must not leave the page stuck: a new press has to bring the same fade.
    play("press rightButton; await page");
    EXPECT_THAT(trace, Has("transition fade 3"));
}
