/*
 * Sends touches to a gesture recognizer through a listener on one node and compares what its
 * handler hears, written down as text. A touch goes from the node's listener to the recognizer's
 * touch methods and comes back as a call to the handler, which adds a line. The tests set the
 * holds, pauses and step sizes that tell the gestures apart. Ids count from 0 separately by kind,
 * so they also show when a new gesture began.
 */
#include "Gestures/TSimpleGestureRecognizer.h"
#include "support/Stage.h"

using namespace engine;

namespace {

/// Writes each gesture as a line: "tap 1 clicks=1".
class Log : public TGestureHandler {
public:
    std::vector<std::string> lines;

    void onGestureTap(TGestureTap* tap) override { add("tap", tap, fmt::format("clicks={}", tap->getNumClicks())); }
    void onGestureLongPress(TGestureLongPress* press) override { add("long", press, ""); }
    void onGesturePan(TGesturePan* pan) override {
        add("pan", pan, fmt::format("by={},{}", pan->getTranslation().x, pan->getTranslation().y));
    }
    void onGesturePinch(TGesturePinch* pinch) override {
        add("pinch", pinch, fmt::format("{:.2f}", pinch->getScale()));
    }
    void onGestureRotation(TGestureRotation* turn) override {
        add("rotation", turn, fmt::format("{:.0f}", turn->getRotation()));
    }
    void onGestureSwipe(TGestureSwipe* swipe) override { add("swipe", swipe, ""); }

private:
    // An empty detail still leaves the blank after the id, which is why the tests expect "long 0 "
    // and "swipe 0 ".
    void add(std::string_view kind, TGesture* gesture, std::string detail) {
        lines.push_back(fmt::format("{} {} {}", kind, gesture->getID(), detail));
    }
};

class Gestures : public Stage {
protected:
    Gestures() {
        recognizer = makeRef<TSimpleGestureRecognizer>(*owner);
        recognizer->init();
        recognizer->setGestureHandler(&log);
        // Turns a touch method into a listener callback. The recognizer is looked up at each
        // touch, because a test drops it while a finger is down and the lift still arrives here.
        const auto forward = [this](void (TGestureRecognizer::*phase)(Touch&)) {
            return [this, phase](Touch& touch) {
                if (recognizer)
                    (recognizer.get()->*phase)(touch);
            };
        };
        owner->listen({.began = [this](Touch& touch) { return !recognizer->onTouchBegan(touch); },
                       .moved = forward(&TGestureRecognizer::onTouchMoved),
                       .ended = forward(&TGestureRecognizer::onTouchEnded),
                       .cancelled = forward(&TGestureRecognizer::onTouchCancelled)});
    }

    void press(Vec2 point, Seconds held) {
        down(point);
        wait(held);
        up();
    }

    // Members are released in reverse order, so the fixture's reference to the recognizer goes
    // before the log it reports to.
    Node* owner = add<Node>();
    Log log;
    Ref<TSimpleGestureRecognizer> recognizer;
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Gestures, ATapWaitsForADoubleTapAndALongHoldIsALongPress) {
    press({100, 100}, 0.5s);
    // 0.25 s after the lift a second tap could still come, so nothing is reported; by 0.35 s the
    // single tap is out.
    wait(0.25s);
    EXPECT_THAT(log.lines, IsEmpty());
    wait(0.1s);
    EXPECT_THAT(log.lines, ElementsAre("tap 0 clicks=1"));

    log.lines.clear();
    press({100, 100}, 1.2s);
    EXPECT_THAT(log.lines, ElementsAre("long 0 "));
    wait(1s);
    EXPECT_THAT(log.lines, ElementsAre("long 0 ")) << "too long for a tap";
}

TEST_F(Gestures, TwoQuickTapsNearbyAreOneDoubleTap) {
    press({100, 100}, 0.1s);
    wait(0.1s);
    press({110, 105}, 0.1s);
    wait(1s);
    EXPECT_THAT(log.lines, ElementsAre("tap 0 clicks=2"));

    log.lines.clear();
    // Without the wait a tap is reported at its lift. The second tap then writes two lines, a
    // single with id 2 and a double with id 3.
    recognizer->setTapRequiresDoubleTapRecognitionToFail(false);
    press({300, 300}, 0.1s);
    EXPECT_THAT(log.lines, ElementsAre("tap 1 clicks=1"));
    wait(0.1s);
    press({300, 300}, 0.1s);
    EXPECT_THAT(log.lines, ElementsAre("tap 1 clicks=1", "tap 2 clicks=1", "tap 3 clicks=2"));

    log.lines.clear();
    wait(1s);
    press({300, 300}, 0.1s);
    wait(0.1s);
    press({340, 300}, 0.1s);
    EXPECT_THAT(log.lines, ElementsAre("tap 4 clicks=1", "tap 5 clicks=1")) << "too far apart for a double";
}

TEST_F(Gestures, SmallStepsKeepATapButOneLargeStepMakesASwipe) {
    recognizer->setPanEnabled(false);
    recognizer->setDoubleTapEnabled(false);
    down({100, 100});
    // Twelve steps of about 8.3 points go 100 points in all and still leave a tap, while the one
    // step of 30 below makes a swipe: the size of a step decides, not the whole way.
    for (int frame = 1; frame <= 12; ++frame) {
        move({100 + 100.f * frame / 12, 100});
        step();
    }
    up();
    EXPECT_THAT(log.lines, ElementsAre("tap 0 clicks=1"));

    log.lines.clear();
    down({100, 100});
    step(6);
    move({130, 100});
    step();
    up();
    EXPECT_THAT(log.lines, ElementsAre("swipe 0 "));
}

TEST_F(Gestures, APanKeepsItsIdAndReportsEachStep) {
    recognizer->setSwipeEnabled(false);
    down({100, 100});
    move({110, 100});
    // Each line gives the way since the last move: 0,30 here, not 10,30 from the start.
    move({110, 130});
    up();
    down({100, 100});
    move({90, 100});
    up();
    EXPECT_THAT(log.lines, ElementsAre("pan 0 by=10,0", "pan 0 by=0,30", "pan 1 by=-10,0"));
}

TEST_F(Gestures, ASecondFingerCirclingTheFirstReportsTheAngleItTurned) {
    recognizer->setPanEnabled(false);
    down({400, 400}, 0);
    down({600, 400}, 1);
    move({400, 400}, 0);
    // A quarter turn clockwise about the midpoint (500, 400), in steps.
    for (int degrees = 10; degrees <= 90; degrees += 10) {
        const float angle = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
        // Seen from the resting finger at (400, 400), the end point (500, 300) lies only 45
        // degrees round; the expected 90 is the turn about the starting midpoint.
        move({500 + 100 * std::cos(angle), 400 - 100 * std::sin(angle)}, 1);
    }
    EXPECT_EQ(log.lines.back(), "rotation 0 90");
    up(1);
    up(0);
}

TEST_F(Gestures, TwoFingersOnOnePointAndADestroyedRecognizerAreHarmless) {
    // The fingers start with no distance between them, so there is no length that a pinch scale
    // could be measured against.
    down({400, 400}, 0);
    down({400, 400}, 1);
    move({400, 400}, 0);
    move({400, 400}, 1);
    move({450, 400}, 1);
    EXPECT_THAT(log.lines, testing::Not(testing::Contains(testing::StartsWith("pinch"))));
    up(1);
    up(0);

    log.lines.clear();
    down({100, 100});
    recognizer = nullptr;
    wait(1.5s);
    up();
    EXPECT_THAT(log.lines, IsEmpty());
}

} // namespace
