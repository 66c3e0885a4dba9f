/*
 * Steps a bare scene frame by frame to check the shake action, and sends touches through the
 * dispatcher to check the touch forwarder. A shake is measured by the node's position, which must
 * end where the other moves alone would have put it. The forwarder's listeners write words to the
 * record, which each drag takes and so empties.
 */
#include "Core/FShake.h"
#include "Core/QORTouch.h"
#include "actions/Actions.h"
#include "input/TouchDispatcher.h"
#include "support/BareScene.h"

using namespace engine;

using Shake = BareScene;
using TouchForwarder = BareScene;

TEST_F(Shake, StaysWithinItsStrengthAndLeavesOtherMovesWhetherItEndsOrIsRemoved) {
    Node* node = addTo(scene);
    node->run(FShake::actionWithDuration(0.5s, 0, 10));
    node->run(moveBy(0.5s, {100, 0}));
    float farthest = 0;
    // Half a second is 30 frames of 1/60 s, and one more lets both actions end.
    for (int frame = 0; frame < 31; ++frame) {
        step();
        // The move runs along x alone, so y shows nothing but the shake.
        farthest = std::max(farthest, std::abs(node->position().y));
    }
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(1), testing::Le(10.001)));
    EXPECT_NEAR((node->position() - Vec2{100, 0}).length(), 0, 0.001);

    node->run(FShake::actionWithDuration(9s, 50));
    step();
    step();
    node->stopAllActions();
    EXPECT_NEAR((node->position() - Vec2{100, 0}).length(), 0, 0.001);
}

TEST_F(Shake, OfOneFrameIsSeenAtOnceAndGoneAfterTheNextStep) {
    Node* node = addTo(scene);
    node->setPosition({100, 100});
    node->run(FShake::actionWithDuration(Seconds(1.f / 60), 10));
    EXPECT_GT((node->position() - Vec2{100, 100}).length(), 0.001f) << "drawn before the next step";
    step();
    EXPECT_EQ(node->position(), (Vec2{100, 100}));
}

TEST_F(TouchForwarder, FollowsOnlyTouchesThatBeginInsideItsTarget) {
    Node* holder = addTo(scene);
    holder->setPosition({100, 0});
    Node* target = addTo(holder);
    target->setSize({50, 50});
    QORTouch* forwarder = QORGestures::createTouch(target);
    forwarder->setOnTouchBeganEventListener([this](Touch&) { record.push_back("began"); });
    forwarder->setOnTouchMovedEventListener([this](Touch&) { record.push_back("moved"); });
    forwarder->setOnTouchEndedEventListener([this](Touch&) { record.push_back("ended"); });
    const auto drag = [this](float from, float through, float to) {
        TouchDispatcher& touches = TouchDispatcher::instance();
        touches.dispatch(TouchPhase::Began, 0, {from, 10});
        touches.dispatch(TouchPhase::Moved, 0, {through, 10});
        touches.dispatch(TouchPhase::Moved, 0, {to, 10});
        touches.dispatch(TouchPhase::Ended, 0, {to, 10});
        return takeRecord();
    };
    // The target spans x 100 to 150 in the scene. This drag passes through it but begins at 10, so
    // nothing is reported.
    EXPECT_EQ(drag(10, 110, 120), Record{});
    // The edge at 150 counts as inside. Two moves give one "moved", as 300 lies outside.
    EXPECT_EQ(drag(150, 120, 300), (Record{"began", "moved", "ended"}));
}
