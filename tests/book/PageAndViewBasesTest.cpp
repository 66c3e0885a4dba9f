#include "Pages/BookPage.h"
#include "Views/ElementView.h"
#include "Widgets/QORZergUnit.h"
#include "support/Book.h"

namespace {

/// A view with one act, as the tap views have: a sound, a reaction and a call back to the page.
class Probe : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        ++entries;
        loadSkeleton("spine_grevel_p33_window");
        spine->loop(0, "shake");
        knock = loadSound("fx_greyfallow_p21_title");
    }

    void act() {
        if (!takeReady())
            return;
        playSound(knock);
        react(1, "tap", "repose");
        done();
    }

    void chime(Gap first, Gap then) { playRepeatedly(knock, first, then); }
    /// An act whose animation is missing, so its call back comes in the next frame.
    void actWithoutAnimation(int& calls) {
        whenEnded({}, [this, &calls] {
            ready = !ready;
            ++calls;
        });
    }

    int skeletons() const {
        return static_cast<int>(std::ranges::count_if(
            children(), [](const engine::Node* child) { return dynamic_cast<const engine::Skeleton*>(child); }));
    }

    using ElementView::partAt;
    using ElementView::ready;

    PageCallback done;
    int entries = 0;

private:
    FMOD::OwnedSound knock;
};

/// A swarm unit is a view as well.
class Runner : public ElementViewOn<QORZergUnit> {
public:
    void onEnter() override {
        ElementViewOn::onEnter();
        loadSkeleton("spine_grevel_p33_window");
        squeak = loadSound("fx_greyfallow_p21_title");
    }

    void run(const engine::Rect&, Side) override {
        if (takeReady())
            playSoundAfter(squeak, 0.5s);
    }
    using Node::run;

private:
    FMOD::OwnedSound squeak;
};

int soundsHeld(drive::Trace& trace) {
    const std::string line = trace.of("stats").back();
    return std::stoi(line.substr(line.find("sounds=") + 7));
}

} // namespace

TEST_F(Book, AViewActsOnceUntilReArmedAndNotBeforeItHasEntered) {
    openStory(3);
    int calls = 0;

    Probe* early = engine::create<Probe>();
    early->done.set([&] { ++calls; });
    early->act();
    EXPECT_TRUE(early->ready);
    EXPECT_EQ(calls, 0);

    Probe* view = engine::create<Probe>();
    node(".").addChild(view);
    view->act(); // No callback set yet: nothing is called, and the act still plays.
    view->done.set([&] { ++calls; });
    view->act();
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(trace, HasInOrder("sound *p21_title.mp3 once", "animation spine_grevel_p33_window 1 tap once"));

    play("wait 3");
    EXPECT_THAT(trace, Has("animation spine_grevel_p33_window 1 repose loop"));
    view->act();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(trace.of("sound").size(), 2U);
}

TEST_F(Book, ASwarmUnitIsDrivenLikeAnyView) {
    openStory(3);
    Runner* unit = engine::create<Runner>();
    unit->run({}, QORZergUnit::Side::FromLeft);
    node(".").addChild(unit);
    play("wait 1");
    EXPECT_THAT(trace, Lacks("sound"));

    unit->run({}, QORZergUnit::Side::FromLeft);
    unit->run({}, QORZergUnit::Side::FromLeft);
    play("wait 1");
    EXPECT_EQ(trace.of("sound").size(), 1U);
}

TEST_F(Book, EnteringAgainRebuildsTheSkeletonKeepsTheFlagsAndFreesTheOldSound) {
    openStory(3);
    Probe* view = engine::create<Probe>();
    node(".").addChild(view);
    int calls = 0;
    view->done.set([&] { ++calls; });
    play("stats");
    const int heldAfterFirst = soundsHeld(trace);

    view->ready = false;
    const engine::Ref<Probe> kept = view;
    view->removeFromParent(engine::Node::Cleanup::No);
    node(".").addChild(view);
    play("wait 0.1; stats");
    EXPECT_EQ(view->entries, 2);
    EXPECT_EQ(view->skeletons(), 1);
    EXPECT_EQ(soundsHeld(trace), heldAfterFirst);
    view->act();
    EXPECT_EQ(calls, 0);

    view->ready = true;
    view->act();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(trace, Has("animation spine_grevel_p33_window 1 tap once"));
}

TEST_F(Book, TimedSoundsKeepTheirGapsAndStopWithThePage) {
    openStory(25);
    Probe* view = engine::create<Probe>();
    node(".").addChild(view);
    view->chime({1s}, {2s, 1s});

    play("wait 0.9");
    EXPECT_TRUE(trace.of("sound").empty());
    play("wait 0.2");
    EXPECT_EQ(trace.of("sound").size(), 1U);
    play("wait 1.9");
    EXPECT_EQ(trace.of("sound").size(), 1U);
    play("wait 1.1");
    EXPECT_EQ(trace.of("sound").size(), 2U);

    play("press rightButton; await rest");
    const std::size_t played = trace.of("sound").size();
    play("wait 10");
    EXPECT_EQ(trace.of("sound").size(), played);
}

TEST_F(Book, ARefusedFadeTurnLeavesNoFadeForTheNextTurn) {
    openStory(46);
    QORManager& manager = *QORManager::sharedQORManager();
    manager.setCanTurnPage(false);
    mark();
    play("press rightButton; wait 0.5");
    EXPECT_THAT(trace, Lacks("transition"));

    manager.setCanTurnPage(true);
    play("press leftButton; await page");
    EXPECT_THAT(trace, Has("transition turn-back *"));
    EXPECT_THAT(trace, Lacks("transition fade *"));
}

namespace {

/// Does something as its page leaves the stage, in the frame that ends the page's exit transition.
class AtExit : public engine::Node {
public:
    explicit AtExit(std::function<void()> then) : then(std::move(then)) {}
    void onExit() override {
        Node::onExit();
        then();
    }

private:
    std::function<void()> then;
};

} // namespace

// A stand-in for a view that the scene lacks goes with its page, and so does the call it leaves for the next frame,
// though the next page, which runs that frame, holds it.
TEST_F(Book, ACallBackLeftByAStandInGoesWithItsPage) {
    allowMissing();
    openStory(3);
    Probe* standIn = node(".").require<Probe>("absent");
    int calls = 0;
    standIn->actWithoutAnimation(calls);
    EXPECT_EQ(calls, 0);
    play("wait 0.1");
    EXPECT_EQ(calls, 1);

    node(".").addChild(engine::create<AtExit>([standIn, &calls] { standIn->actWithoutAnimation(calls); }));
    play("press rightButton; await rest; wait 0.5");
    EXPECT_EQ(calls, 1);
}
