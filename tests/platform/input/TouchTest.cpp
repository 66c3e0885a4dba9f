/*
 * Sends made-up touches through the dispatcher and compares who heard them, in which order.
 * Handlers note their calls in the fixture's record, which send empties after each dispatch. What
 * a began handler returns decides whether its listener claims the touch and hears of its later
 * phases.
 */
#include "input/TouchDispatcher.h"
#include "support/BareScene.h"

using namespace engine;
using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Touches : public BareScene {
protected:
    TouchHandlers noting(const std::string& who, bool claims = true) {
        // The handlers hold copies of the name and the flag, since they are called long after
        // noting has returned.
        const auto hear = [=, this](const char* what) { return [=, this](Touch&) { record.push_back(who + what); }; };
        return {.began = [=](Touch& touch) { return hear("")(touch), claims; },
                .moved = hear(" moved"),
                .ended = hear(" ended"),
                .cancelled = hear(" cancelled")};
    }

    Record send(TouchPhase phase, int finger = 0, Vec2 location = {}) {
        TouchDispatcher::instance().dispatch(phase, finger, location);
        return takeRecord();
    }
};

} // namespace

TEST_F(Touches, GoFrontToBackBetweenTheFixedPrioritiesAndThenToClaimantsOnly) {
    const Subscription late = TouchDispatcher::instance().listen(noting("late"), 1);
    const Subscription early = TouchDispatcher::instance().listen(noting("early", false), -1);
    auto* page = addTo(scene);
    page->listen(noting("page", false));
    auto* raised = addTo(page);
    raised->listen(noting("raised"));
    addTo(page)->listen(noting("second", false));
    auto* behind = addTo(page);
    behind->listen(noting("behind", false));
    behind->setVisible(false);
    // Set after listening, yet it counts: a child below zero hears after its parent, one at zero
    // or above before it. Being invisible does not keep a node from hearing.
    behind->setZ(-1);
    raised->setZ(1);

    EXPECT_THAT(send(Began), ElementsAre("early", "raised", "second", "page", "behind", "late"));
    EXPECT_THAT(send(Moved), ElementsAre("raised moved", "late moved"));
    EXPECT_THAT(send(Cancelled), ElementsAre("raised cancelled", "late cancelled"));
    // Cancelling ended the touch, so its claimants are gone.
    EXPECT_THAT(send(Ended), IsEmpty());
}

TEST_F(Touches, AreKeptFromLaterListenersBySwallowingAndStopping) {
    scene->listen(
        {.allAtOnce = [&](TouchPhase, auto touches) { record.push_back(fmt::format("{} left", touches.size())); }});
    Ref<Touch> kept;
    addTo(scene)->listen({.began = [&](Touch& touch) {
        kept = &touch;
        return true;
    }});
    addTo(scene)->listen(noting("under"));
    // The last child added hears first. Finger 1 is swallowed here, so "under" hears finger 0
    // alone and the scene is left with one touch of two.
    addTo(scene)->listen({.began = [](Touch& touch) { return touch.finger() == 1; }, .swallows = true});
    addTo(scene)->listen(
        {.began = [](Touch&) { return true; }, .ended = [](Touch& touch) { touch.stopPropagation(); }});

    const TouchDispatcher::Contact two[] = {{0, {}}, {1, {}}};
    TouchDispatcher::instance().dispatch(Began, two);
    EXPECT_THAT(takeRecord(), ElementsAre("under", "1 left"));
    ASSERT_TRUE(kept && kept->isDown());
    // The frontmost claimant stops the touch, so neither "under" nor the scene hears of its end.
    EXPECT_THAT(send(Ended, 0), IsEmpty());
    // A claimant that was not told can still see that it is over.
    EXPECT_FALSE(kept->isDown());
    EXPECT_THAT(send(Began, 0), ElementsAre("under", "1 left"));
}

TEST_F(Touches, PassOverNodesThatArePausedOffStageOrRemovedMeanwhile) {
    auto* victim = addTo(scene);
    victim->listen(noting("victim"));
    auto* paused = addTo(scene);
    paused->listen(noting("paused"));
    paused->setPaused(true);
    // Added last, so it hears first and takes the victim away before its turn in the same
    // dispatch.
    Node* remover = addTo(scene);
    remover->listen({.began = [&](Touch&) {
        victim->removeFromParent();
        remover->removeFromParent();
        return true;
    }});
    EXPECT_THAT(send(Began, 0), IsEmpty());

    scene->addChild(victim);
    EXPECT_THAT(send(Began, 1), ElementsAre("victim"));
}

TEST_F(Touches, KeepTheirLastStepToTheEnd) {
    Ref<Touch> held;
    scene->listen({.began = [&](Touch& touch) { return held = &touch, true; }});
    send(Began, 0, {1, 1});
    send(Moved, 0, {5, 1});
    send(Moved, 0, {7, 4});
    // Ending where the last move ended keeps the step from (5, 1) to (7, 4), which is (2, 3),
    // rather than making it zero.
    send(Ended, 0, {7, 4});
    EXPECT_EQ(held->startLocation(), (Vec2{1, 1}));
    EXPECT_EQ(held->delta(), (Vec2{2, 3}));
}
