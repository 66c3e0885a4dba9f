/*
 * Runs actions on a node in a bare scene, moves time on by hand with step, and checks the node's
 * properties or the record of notes that the callbacks leave. A step may be far longer than an
 * action, so one step can finish several members of a sequence.
 */
#include "actions/Actions.h"
#include "support/BareScene.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Counted : IntervalAction {
    using IntervalAction::IntervalAction;
    void onStep(float) override { ++steps; }
    void onStop() override { ++stops; }

    int steps = 0;
    int stops = 0;
};

class Actions : public BareScene {
protected:
    Node* node = addTo(scene);
};

} // namespace

TEST_F(Actions, ReadTheirStartLateAndMovesAddUp) {
    // The fade begins at 1 s from the 55 set there, and one second later is halfway to 255: 155.
    // The moves add up as 100 + 20 and 0 + 20.
    node->run(sequence(after(1s, [&] { node->setOpacity(55); }), fadeIn(2s)));
    node->run(moveTo(2s, {100, 0}));
    node->run(moveBy(4s, {40, 40}));
    step(2);
    EXPECT_EQ(node->opacity(), 155);
    EXPECT_EQ(node->position(), (Vec2{120, 20}));
}

TEST_F(Actions, MakeEveryCallOnceHoweverLongTheFrame) {
    // The ticks fall at 1 s and 2 s, and the group starts at 2 s, so "later" is due at 4 s, after
    // the steps to 3 s and 3.5 s.
    node->run(sequence(repeat(after(1s, note("tick")), 2), together(call(note("at once")), after(2s, note("later"))),
                       call(note("end"))));
    step(3);
    EXPECT_THAT(takeRecord(), ElementsAre("tick", "tick", "at once"));
    step(0.5f);
    EXPECT_THAT(record, IsEmpty());
    step(60);
    step(60);
    EXPECT_THAT(record, ElementsAre("later", "end"));
}

TEST_F(Actions, EndOnTheFrameThatReachesTheirTime) {
    node->run(sequence(after(79s, note("due")), delay(3s)));
    // These are 4739 frames, and the next one reaches 79 s. Rounding in the summed frame times
    // must not push the call to the frame after.
    for (int frame = 1; frame < 79 * 60; ++frame)
        step();
    EXPECT_THAT(record, IsEmpty());
    step();
    EXPECT_THAT(record, ElementsAre("due"));
}

TEST_F(Actions, StopOnceARunAndOnlyWhenStarted) {
    const auto instant = makeRef<Counted>(0s), cut = makeRef<Counted>(5s), unreached = makeRef<Counted>(1s),
               endless = makeRef<Counted>(1s);
    node->run(sequence(instant, cut, unreached), 7);
    node->run(repeatForever(endless));
    // By now endless has been through three rounds, yet it has no stop: only the end of the whole
    // run counts. The second stopAction finds nothing left to stop.
    step(3.5f);
    node->stopAction(7);
    node->stopAction(7);
    EXPECT_EQ(std::tuple(instant->steps, instant->stops, cut->stops, unreached->stops, endless->stops),
              std::tuple(1, 1, 1, 0, 0));

    node->removeFromParent();
    EXPECT_EQ(endless->stops, 1);
}

TEST_F(Actions, MayBeStoppedAndStartedFromTheirOwnCallback) {
    node->run(together(call([&] {
                           // This stops the very group that is being stepped: its second call must
                           // not come, while the action started here must survive.
                           node->stopAllActions();
                           node->run(call(note("started after")));
                       }),
                       call(note("rest of the group"))));
    step();
    step();
    EXPECT_THAT(takeRecord(), ElementsAre("started after"));

    Step renewing;
    renewing = sequence(call(note("round")), call([&] { node->run(renewing); }));
    node->run(renewing);
    step();
    step();
    EXPECT_THAT(record, ElementsAre("round", "round"));
    // The callback holds renewing by reference, so the round still waiting is stopped before that
    // variable goes.
    node->stopAllActions();
}

TEST_F(Actions, OneMemberCanBeStoppedAlone) {
    const Step move = moveBy(2s, {100, 0});
    node->run(sequence(move, call(note("end"))));
    step(1);
    // The move halts halfway, at 50, and the sequence goes on to its next member.
    move->stop();
    step(1);
    EXPECT_EQ(node->position().x, 50);
    EXPECT_THAT(record, ElementsAre("end"));
}

TEST_F(Actions, FollowTheirCurves) {
    const auto turn = [] { return rotateBy(4s, 100); };
    // At 3 s of 4 the progress is 0.75: squared it gives 56.25, and sineIn gives 1 - cos(67.5°),
    // or 61.73. Turning to 320 takes the short way, -40, of which three quarters are -30.
    const std::pair<Step, float> afterThreeQuarters[] = {
        {easeIn(turn(), 2), 56.25f}, {easeInOut(turn(), 2), 87.5f}, {sineIn(turn()), 61.73f},
        {sineOut(turn()), 92.39f},   {sineInOut(turn()), 85.36f},   {rotateTo(4s, 320), -30},
    };
    for (const auto& [action, rotation] : afterThreeQuarters) {
        node->stopAllActions();
        node->setRotation(0);
        node->run(action);
        step(3);
        EXPECT_NEAR(node->rotation(), rotation, 0.01);
    }
}

TEST_F(Actions, AreStoppedWithoutTheTimers) {
    node->schedule("beat", 1s, note("beat"));
    node->scheduleOnce("check", 1s, note("replaced"));
    // The same key replaces the waiting timer, so "replaced" is never noted.
    node->scheduleOnce("check", 1.5s, note("check"));
    node->stopAllActions();
    step(1);
    step(1);
    node->unschedule("beat");
    step(5);
    EXPECT_THAT(record, ElementsAre("beat", "beat", "check"));
}
