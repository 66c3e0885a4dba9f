/*
 * Checks how a reader moves through the book by arrow, swipe, direct call and finger hint, and
 * which page and transition result. Tests compare the model's position before and after, and empty
 * the transition trace where an earlier turn would be counted too. The position changes when a
 * turn is accepted, but a page accepts one turn, so a test must let the new page come to rest
 * before the next. Scenes that cannot be shown as pages lead to the fallback, which can be turned
 * like a page.
 */
#include "Core/QORFinger.h"
#include "Core/QORPageControls.h"
#include "QOR/Core/SmallBook.h"
#include "physics/PhysicsWorld.h"

using namespace engine;
using testing::Contains, testing::ElementsAre, testing::IsEmpty;

TEST_P(SmallBookOnEachDevice, TheArrowsCrossChaptersAndStopAtTheEnds) {
    launchAt(1, 3);
    // Drops the fade of the start, so that the turns below are counted alone.
    take("transition");
    tap(rightArrow);
    EXPECT_EQ(position(), "2/1");
    EXPECT_FALSE(manager().isComingFromRightPage());
    tap(leftArrow);
    EXPECT_EQ(position(), "1/3");
    EXPECT_TRUE(manager().isComingFromRightPage());
    EXPECT_THAT(take("transition"),
                ElementsAre(byDevice("turn-forward 1", "turn-forward 0.8"), byDevice("turn-back 1", "turn-back 0.8")));

    manager().setCanTurnPage(false);
    // The lock does not stop a direct jump, and the page reached by it can be turned again without
    // the lock being lifted.
    manager().turnToPage(2, 2, TurnDirection::Forward);
    awaitRest();
    EXPECT_FALSE(manager().pageControls->rightButton->isVisible());
    EXPECT_FALSE(manager().turn(TurnDirection::Forward));
    // There is no chapter 3, so the call leaves the position at 2/2.
    manager().turnToPage(3, 2, TurnDirection::Forward);
    EXPECT_EQ(position(), "2/2");

    manager().turnToPage(1, 1, TurnDirection::Back);
    awaitRest();
    EXPECT_FALSE(manager().pageControls->leftButton->isVisible());
    take("flash");
    // There is no earlier page, but the torch is still switched off.
    page().turnBackPage();
    EXPECT_THAT(take("flash"), ElementsAre("false"));
    EXPECT_TRUE(manager().turn(TurnDirection::Forward));
    EXPECT_FALSE(manager().turn(TurnDirection::Forward)) << "one page accepts one turn";
    // Read without waiting for the transition: the accepted turn has moved the position by one
    // page, and the refused one has not.
    EXPECT_EQ(position(), "1/2");
}

TEST_P(SmallBookOnEachDevice, AChosenTransitionLastsForOneTurn) {
    launch();
    const auto turnAndRest = [&] {
        take("transition");
        page().turnForwardPage();
        awaitRest();
        return take("transition");
    };
    manager().setCrossFadeTransition(true);
    manager().setFadeTransition(true);
    // The cross-fade goes before the fade, and below the fade goes before the slide-in, whatever
    // the order of the calls.
    EXPECT_THAT(turnAndRest(), ElementsAre("cross-fade 1.2"));
    manager().setFadeTransition(true);
    manager().setFadeTransitionTime(3s);
    manager().setSlideInTransition(true);
    EXPECT_THAT(turnAndRest(), ElementsAre("fade 3"));
    manager().setSlideInTransition(true);
    // The fade chosen before is gone, or it would have been used here again.
    EXPECT_THAT(turnAndRest(), ElementsAre("slide-in 1.2"));
    EXPECT_THAT(turnAndRest(), ElementsAre(byDevice("turn-forward 1", "turn-forward 0.8")));
}

TEST_P(SmallBookOnEachDevice, ASwipeIsFastAndLongAndGoesTheWayOfItsLastStep) {
    launchAt(1, 2);
    const float enough = byDevice(615, 449);
    // One unit short of the threshold, which is 615 on the tablet and 449 on the phone.
    swipe({enough - 1, 0});
    // Long enough, but 0.5 s is already too slow; the 0.48 s below become 29 frames, about 483 ms,
    // and pass.
    swipe({enough, 0}, 0.5s);
    EXPECT_EQ(position(), "1/2");
    swipe({enough, 0}, 0.48s);
    EXPECT_EQ(position(), "1/3");
    // The finger ends far to the left of where it began, but its last step goes from 0 to 2, to
    // the right, so the page turns back.
    swipe({enough + 2, 0, 2});
    EXPECT_EQ(position(), "1/2");

    manager().setIPadSwipe(0.1f);
    swipe({200, 0});
    // The lower threshold makes 200 enough on the tablet; the phone does not use it.
    EXPECT_EQ(position(), byDevice("1/3", "1/2"));
    swipe({200, 0});
    EXPECT_EQ(position(), byDevice("1/3", "1/2")) << "an entry resets the threshold";
}

TEST_F(SmallBook, ASwipeThatIsCutShortIsForgotten) {
    launch();
    touch(TouchPhase::Began, {1400, 900}, 1);
    swipe({1400, 100});
    EXPECT_EQ(position(), "1/1") << "only the first finger counts";
    touch(TouchPhase::Moved, {100, 900}, 1);
    touch(TouchPhase::Cancelled, {100, 900}, 1);
    // The cancelled finger no longer counts, so another one can swipe.
    swipe({1400, 100});
    EXPECT_EQ(position(), "1/2");

    touch(TouchPhase::Began, {1400, 900}, 1);
    touch(TouchPhase::Moved, {100, 900}, 1);
    // Switched off between the move and the release, so this swipe must not turn the page, nor be
    // left over for when swiping is allowed again.
    manager().setCanSwipe(false);
    touch(TouchPhase::Ended, {100, 900}, 1);
    swipe({1400, 100});
    EXPECT_EQ(position(), "1/2");
    manager().setCanSwipe(true);
    swipe({1400, 100});
    EXPECT_EQ(position(), "1/3");
}

TEST_F(SmallBook, AnArrowShowsWhilePressedAndAReleaseElsewhereTurnsNothing) {
    launch();
    Node& arrow = *manager().pageControls->rightButton;
    arrow.setOpacity(0);
    touch(TouchPhase::Began, rightArrow);
    EXPECT_EQ(arrow.opacity(), 255);
    touch(TouchPhase::Moved, {1500, 900});
    touch(TouchPhase::Ended, {1500, 900});
    // The press showed the arrow at full opacity; letting go puts back the 0 it had before.
    EXPECT_EQ(arrow.opacity(), 0);
    EXPECT_EQ(position(), "1/1");
}

TEST_P(SmallBookOnEachDevice, AMissingSceneOrOneThatIsNoPageShowsTheFallbackEvenWithoutButtons) {
    std::filesystem::remove(sceneFile("one", "1"));
    std::filesystem::remove(asset("QOR/ui/buttons/buttons_" + device + ".csb"));
    // This scene's root has no page class, so it cannot be used although the file exists.
    SceneFile().write(sceneFile("one", "2"));
    SceneFile().ofClass("QORTextPage").extensionData("physics").write(sceneFile("one", "3"));
    launch();
    for (int fallbacks = 0; fallbacks < 2; ++fallbacks) {
        EXPECT_EQ(className(typeid(page())), byDevice("QORNotFoundPage", "QORiPhoneNotFound"));
        EXPECT_EQ(PhysicsWorld::of(page()), nullptr);
        // Without buttons a swipe is the way on. 639 passes both thresholds and still lies within
        // the phone's width of 640.
        swipe({639, 0});
    }
    EXPECT_EQ(position(), "1/3");
    // The physics world belongs to the page whose extension data names it; the fallbacks had none.
    EXPECT_NE(PhysicsWorld::of(page()), nullptr);
}

// A book-maker whose page class is not in the library is told so, by name, and why the page does not show.
TEST_F(SmallBook, APageOfAClassThatTheLibraryLacksIsTheFallbackAndTheTraceSaysWhy) {
    SceneFile().ofClass("nobody_p1").write(sceneFile("one", "1"));
    launch();
    EXPECT_EQ(className(typeid(page())), "QORNotFoundPage");
    // The reader is looked up under the class name with "Reader" added.
    EXPECT_THAT(take("missing"), Contains("reader nobody_p1Reader"));
    EXPECT_THAT(take("log"), Contains("The root of QOR/escenas/ipad/one/one_p1_ipad.csb is not a page"));
}

TEST_F(SmallBook, AnExtraSceneLeavesThePosition) {
    // The name takes the place of the page number, so the file is one_pBonus_ipad.csb in the
    // current chapter's folder.
    SceneFile("bonus").ofClass("QORTextPage").write(sceneFile("one", "Bonus"));
    launch();
    manager().loadExtraScene("Bonus", TurnDirection::Forward);
    awaitRest();
    EXPECT_EQ(page().name(), "bonus");
    EXPECT_EQ(position(), "1/1");
}

TEST_F(SmallBook, TheFingerTurnsThePageAfterItsThirdHint) {
    launch();
    auto* hint = create<QORFinger>();
    auto* finger = create<Node>();
    finger->setPosition({1000, 500});
    // The hint moves this child and not itself, so the child's position tells how far the hint has
    // come.
    hint->addChild(finger);
    page().addChild(hint);
    wait(6.2s);
    EXPECT_NEAR(finger->position().x, 100, 0.01);
    wait(13.2s);
    // 19.4 s have passed and the third hint is not over; by 19.6 s the page has turned and the
    // finger is back at its start.
    EXPECT_EQ(position(), "1/1");
    wait(0.2s);
    EXPECT_EQ(position(), "1/2");
    EXPECT_NEAR(finger->position().x, 1000, 0.01);
}
