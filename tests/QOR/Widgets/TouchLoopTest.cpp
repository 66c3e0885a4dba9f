/*
 * Checks the level of a QORTouchLoop in its two uses: ramp, called once a frame, moves it
 * gradually after noteMove, while soundFor sets it to full at once and silences it when the time
 * is up.
 */
#include "Widgets/QORTouchLoop.h"
#include "actions/Actions.h"
#include "support/BareScene.h"

using namespace engine;

TEST(TouchLoop, SwellsWhileMovesComeAndDiesAwayAfterThem) {
    const engine::Ref<engine::Node> widget = engine::makeRef<engine::Node>();
    QORTouchLoop sound(*widget);
    constexpr float frame = 1.0f / 60;

    sound.ramp(frame);
    EXPECT_EQ(sound.level(), 0) << "silent before any move";

    for (int frames = 0; frames < 20; ++frames) {
        sound.noteMove();
        sound.ramp(frame);
    }
    // 20 frames at 1.5 a second come to 0.5.
    EXPECT_NEAR(sound.level(), 20 * 1.5f * frame, 1e-4);
    for (int frames = 0; frames < 40; ++frames) {
        sound.noteMove();
        sound.ramp(frame);
    }
    EXPECT_EQ(sound.level(), 1) << "full after about 0.67 s";

    // After the last move the flag holds for the rest of its eleven frames, then 0.02 s of grace, then 0.4 s of fall.
    int silentAfter = 0;
    // The limit of 100 ends the loop even if the level never falls.
    while (sound.level() > 0 && silentAfter < 100) {
        sound.ramp(frame);
        ++silentAfter;
    }
    EXPECT_GE(silentAfter, 24);
    // 0.02 s rounds up to 2 frames; 0.4 s is 24 frames, with one to spare for rounding.
    EXPECT_LE(silentAfter, 11 + 2 + 25);
}

class TimedTouchLoop : public BareScene {};

TEST_F(TimedTouchLoop, IsHeardUntilItsTimePassesWithoutAnotherMoveAndSparesOtherTags) {
    Node* widget = addTo(scene);
    QORTouchLoop sound(*widget, 1984);
    // This action has a tag of its own and must outlive the silencing of the loop.
    widget->run(after(1s, note("the widget's own action")), 99);

    sound.soundFor(QORTouchLoop::afterMove);
    EXPECT_EQ(sound.level(), 1);
    step(0.06f);
    sound.soundFor(QORTouchLoop::afterMove);
    step(0.06f);
    EXPECT_EQ(sound.level(), 1) << "each move starts the wait again";
    step(0.06f);
    EXPECT_EQ(sound.level(), 0);

    step(1);
    EXPECT_THAT(record, testing::ElementsAre("the widget's own action"));
}
