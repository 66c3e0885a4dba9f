/*
 * Checks how a skeleton plays, queues, mixes and ends animations on numbered tracks. Each test
 * loads one small figure, so where the hand and foot stand tells which animation is in force and
 * at what time. Listeners write to the shared `record`, and `takeRecord` empties it, so a check
 * sees only what came since the last one.
 */
#include "platform/skeleton/SkeletonFiles.h"

using namespace engine;
using namespace testing;

namespace {

/// "walk" takes the hand from x 0 to 100 in 1 s, "lift" the foot from y 0 to 40 in 2 s, "hold" keeps the hand at -100.
constexpr std::string_view figure = R"({
  "bones": [{"name": "hand"}, {"name": "foot"}],
  "animations": {
    "walk": {"bones": {"hand": {"translate": [{"x": 0}, {"time": 1, "x": 100}]}},
             "events": [{"name": "first"}, {"time": 0.5, "name": "middle"}, {"time": 1, "name": "last"}]},
    "lift": {"bones": {"foot": {"translate": [{"y": 0}, {"time": 2, "y": 40}]}}},
    "hold": {"bones": {"hand": {"translate": [{"x": -100}, {"time": 1, "x": -100}]}}},
    "still": {}}})";

class SkeletonTracks : public SkeletonFiles {
protected:
    float handX() const { return skeleton->bone("hand").position().x; }
    float footY() const { return skeleton->bone("foot").position().y; }
    std::string playing() const { return skeleton->current(0).animationName(); }
    auto noteEvent() {
        return [this](std::string_view event) { record.emplace_back(event); };
    }

    // The base constructor has written the atlas page before this loads. The `Ref` keeps the
    // skeleton alive outside the scene, where time passes for it only through its own `step`.
    engine::Ref<Skeleton> skeleton = load(figure);
};

} // namespace

TEST_F(SkeletonTracks, AnAnimationPlayedOnceEndsOnItsLastFrameAndEmptiesItsTrack) {
    const TrackEntry entry = skeleton->play(0, "walk").onEnd(note("end"));
    skeleton->step(0.75s);
    EXPECT_EQ(entry.time(), 0.75s);
    EXPECT_EQ(entry.duration(), 1s);
    EXPECT_THAT(takeRecord(), IsEmpty());

    // This takes the clock to 1.5 s, past the 1 s of "walk"; the further step must not fire the
    // end again.
    skeleton->step(0.75s);
    skeleton->step(1s);
    EXPECT_THAT(takeRecord(), ElementsAre("end"));
    EXPECT_EQ(handX(), 100);
    EXPECT_FALSE(skeleton->current(0));
    EXPECT_FALSE(entry.setTime(0.5s));
}

TEST_F(SkeletonTracks, PlayingEndsTheReplacedEntryAtOnceAndDropsTheQueueSilently) {
    // The listener plays on the very track whose replacement called it. The "lift" asked for below
    // must still win over this "still".
    skeleton->play(0, "walk").onEnd([this] {
        record.push_back("walk ended");
        skeleton->play(0, "still");
    });
    const TrackEntry queued = skeleton->queue(0, "hold").onEnd(note("hold ended"));
    skeleton->step(0.25s);
    skeleton->loop(0, "lift").onEnd(note("lift ended"));
    EXPECT_THAT(takeRecord(), ElementsAre("walk ended"));
    EXPECT_FALSE(queued);

    skeleton->step(5s);
    EXPECT_EQ(playing(), "lift");
    EXPECT_EQ(handX(), 25);

    skeleton = nullptr;
    step();
    EXPECT_THAT(takeRecord(), IsEmpty());
}

TEST_F(SkeletonTracks, AQueuedEntryTakesOverOneMixBeforeTheEndEvenOfALoop) {
    skeleton->setMix("walk", "hold", 0.5s);
    skeleton->loop(0, "walk").onEnd(note("end"));
    skeleton->queueLoop(0, "hold");
    skeleton->step(0.25s);
    EXPECT_EQ(playing(), "walk");

    // "hold" took over when "walk" stood at 0.5 s, one mix before its end. At 0.75 s in all,
    // "hold" is at 0.25 s and the mix half done: "walk" has moved on to 75, "hold" gives -100, and
    // the mean is -12.5.
    skeleton->step(0.5s);
    EXPECT_THAT(takeRecord(), ElementsAre("end"));
    EXPECT_EQ(skeleton->current(0).time(), 0.25s);
    EXPECT_FLOAT_EQ(handX(), (75 - 100) / 2.f);

    skeleton->step(0.25s);
    EXPECT_EQ(handX(), -100);
    EXPECT_THAT(reports, ElementsAre("animation figure1 0 walk loop", "animation figure1 0 hold loop"));
}

TEST_F(SkeletonTracks, AnOverdueTakeOverWaitsForTheNextStep) {
    // A 3 s mix into the end of a 1 s animation is due 2 s before it starts. The current entry
    // still changes only within a step.
    skeleton->setMix("walk", "hold", 3s);
    skeleton->play(0, "walk");
    skeleton->queue(0, "hold");
    EXPECT_EQ(playing(), "walk");
    skeleton->step(0.125s);
    EXPECT_EQ(playing(), "hold");

    skeleton->step(1s);
    EXPECT_EQ(handX(), -100) << "the last frame is exact although the mix is not over";
}

TEST_F(SkeletonTracks, OneLongStepWorksThroughTheWholeQueue) {
    skeleton->queue(0, "hold").onEnd(note("hold"));
    // The 2 s count from the start of "hold". At double speed "walk" then ends its pass at 2.5 s,
    // which leaves "lift" 0.5 s of its 2 s: a quarter of the way to 40. At double speed "lift"
    // would reach 20.
    skeleton->queueLoop(0, "walk", 2s).setTimeScale(2).onEnd(note("walk"));
    skeleton->queue(0, "lift");
    skeleton->step(3s);
    EXPECT_THAT(takeRecord(), ElementsAre("hold", "walk"));
    EXPECT_EQ(handX(), 100);
    EXPECT_EQ(footY(), 10) << "the time scale of one entry is not handed on";
}

TEST_F(SkeletonTracks, MixesAreForOneOrderedPairAndNotForAnEmptyTrack) {
    skeleton->setMix("walk", "hold", 1s);
    skeleton->loop(0, "hold");
    skeleton->play(0, "walk");
    skeleton->step(0.5s);
    EXPECT_EQ(handX(), 50);

    skeleton->step(1s);
    // "walk" has run out, so the track is empty. A mix from it would still show 50 after 0.25 s,
    // not -100.
    skeleton->play(0, "hold");
    skeleton->step(0.25s);
    EXPECT_EQ(handX(), -100);
}

TEST_F(SkeletonTracks, HigherTracksOverrideOnlyWhatTheyKeyAndNothingIsReset) {
    skeleton->bone("foot").setPosition({0, 7});
    skeleton->play(9, "hold");
    skeleton->loop(2, "walk");
    skeleton->step(0.5s);
    EXPECT_EQ(handX(), -100);
    EXPECT_EQ(footY(), 7);

    skeleton->play(9, "lift");
    skeleton->step(0.75s);
    EXPECT_EQ(handX(), 25);
    EXPECT_EQ(footY(), 15);
}

TEST_F(SkeletonTracks, EventsAndCompletionsFireOnceEachHoweverTheStepsFall) {
    // All four divide 2.25 s into exact binary fractions. Steps of 0.25 s and 0.125 s land right
    // on keys, where an event could be lost or doubled; a single step spans two whole passes.
    for (const int steps : {1, 2, 9, 18}) {
        skeleton->loop(0, "walk").onEvent(noteEvent()).onComplete([this](int passes) {
            record.push_back(std::to_string(passes));
        });
        // The key at time 0 is already due here, and the next step sets out from 0 too, yet
        // "first" may sound only once.
        skeleton->step(0s);
        for (int i = 0; i < steps; ++i)
            skeleton->step(2.25s / steps);
        EXPECT_THAT(takeRecord(), ElementsAre("first", "middle", "last", "1", "first", "middle", "last", "2", "first"))
            << steps << " steps";
    }
}

TEST_F(SkeletonTracks, SkeletonWideListenersHearEveryEntryAfterItsOwn) {
    skeleton->setEventListener(noteEvent());
    skeleton->setEndListener(note("some end"));
    skeleton->play(3, "walk").onEvent("middle", note("own")).setTime(0.25s);
    skeleton->step(1s);
    EXPECT_THAT(takeRecord(), ElementsAre("own", "middle", "last", "some end"));
}

// "lift" keys no "middle": its listener hears it once, where the entry ends, as if keyed at the end; the skeleton's
// own listener hears only what is keyed.
TEST_F(SkeletonTracks, AnEventThatTheAnimationLacksIsHeardOnceAsTheEntryEnds) {
    skeleton->setEventListener(noteEvent());
    skeleton->play(0, "lift").onEvent("middle", note("ran out")).onEnd(note("end"));
    skeleton->loop(1, "lift").onEvent("middle", note("handed over"));
    skeleton->queue(1, "still");
    skeleton->play(2, "lift").onEvent("middle", note("replaced"));
    skeleton->step(1.5s);
    EXPECT_THAT(takeRecord(), IsEmpty());

    skeleton->play(2, "walk").setTime(0.75s);
    EXPECT_THAT(takeRecord(), ElementsAre("replaced"));
    // Both lifts pass their 2 s here. The looped one gives way to "still" and is heard before the
    // key on track 2; the one on track 0 runs out after it.
    skeleton->step(0.75s);
    EXPECT_THAT(takeRecord(), ElementsAre("handed over", "last", "ran out", "end"));

    // A loop with nothing behind it has no end to wait for.
    skeleton->loop(0, "lift").onEvent("middle", note("looping"));
    skeleton->step(0s);
    EXPECT_THAT(takeRecord(), IsEmpty());
    skeleton->step(0.1s);
    skeleton->step(5s);
    EXPECT_THAT(takeRecord(), ElementsAre("looping"));
    EXPECT_THAT(reports, Contains("missing event middle").Times(1));
}

TEST_F(SkeletonTracks, TimeCanBeScaledFrozenAndRunBackwards) {
    skeleton->setTimeScale(2);
    // The scales multiply: 2 times 0.25 turns 1 s into 0.5 s, and -2 s into -1 s. At a negative
    // time the pose stays on the first frame.
    const TrackEntry entry = skeleton->play(0, "walk").setTimeScale(0.25f).onEnd(note("end"));
    skeleton->step(1s);
    EXPECT_EQ(handX(), 50);

    skeleton->step(-2s);
    EXPECT_EQ(entry.time(), -0.5s);
    EXPECT_EQ(handX(), 0);

    entry.setTime(1s).setTimeScale(0);
    skeleton->step(9s);
    EXPECT_EQ(handX(), 100);
    EXPECT_THAT(takeRecord(), IsEmpty());
}

TEST_F(SkeletonTracks, ListenersMayRenewThemselvesAndStepTheSkeleton) {
    int rounds = 0;
    // A lambda can't name itself, hence the `std::function`. The step of 0 s must not end the new
    // entry, or the calls would never return. One direct call and one end per long step make 3.
    std::function<void()> again = [&] {
        ++rounds;
        skeleton->play(0, "still").onEnd(again);
        skeleton->step(0s);
    };
    again();
    skeleton->step(10s);
    skeleton->step(10s);
    EXPECT_EQ(rounds, 3);
}

TEST_F(SkeletonTracks, ItStepsItselfOnStageAndResumesOnEveryEntry) {
    const TrackEntry entry = skeleton->loop(0, "lift");
    // In each visit only the second step finds the skeleton on stage, so two visits add up to 0.25
    // s, and leaving the stage rewinds nothing.
    for (int visit = 0; visit < 2; ++visit) {
        step(0.125f);
        scene->addChild(skeleton);
        step(0.125f);
        skeleton->removeFromParent();
    }
    EXPECT_EQ(entry.time(), 0.25s);
}

TEST_F(SkeletonTracks, UnknownNamesAreReportedOnceAndChangeNothing) {
    skeleton->loop(0, "walk");
    reports.clear();
    // The second round asks the same skeleton again, to show that a repeated miss adds no line.
    for (Skeleton* subject : {skeleton.get(), skeleton.get()}) {
        EXPECT_FALSE(subject->play(0, "fly").onEnd(note("end")).setTimeScale(2));
        EXPECT_FALSE(subject->queue(0, "fly"));
        subject->setSkin("fur");
        subject->bone("wing").setPosition({1, 1});
        EXPECT_FALSE(subject->findBone("tail"));
        subject->step(3s);
    }
    EXPECT_EQ(playing(), "walk");
    EXPECT_THAT(reports, ElementsAre("missing animation fly", "missing skin fur", "missing bone wing"));
}

TEST_F(SkeletonTracks, AnEmptySkeletonIsHarmlessAndSilent) {
    auto* empty = addTo<Skeleton>(scene);
    empty->setMixBothWays("walk", "hold", 1s);
    empty->setEventListener(noteEvent());
    empty->setSkin("fur");
    EXPECT_FALSE(empty->play(0, "walk"));
    EXPECT_FALSE(empty->queueLoop(0, "walk"));
    EXPECT_FALSE(empty->bone("hand"));
    step();
    EXPECT_EQ(empty->hitZoneAt({}), "");
    EXPECT_EQ(empty->boundingBox(), Rect{});
    EXPECT_THAT(reports, IsEmpty());
}
