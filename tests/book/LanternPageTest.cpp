#include "support/Book.h"

namespace {

constexpr std::string_view scareLines[] = {"sound *p57_zombie.mp3 once",
                                           "sound *p57_muerta.mp3 once",
                                           "animation spine_grevel_p57_wenna 0 start_zoom once",
                                           "torch on",
                                           "vibrate 0.5",
                                           "torch off"};

} // namespace

TEST_F(Book, TheFirstForwardTurnInTheLanternRoomSetsOffTheScareWhichFadesOnByItself) {
    openStory(57);
    play("mark; press rightButton; wait 0.3");
    for (std::string_view line : scareLines)
        EXPECT_THAT(trace, HasAt(std::string{line}, line == "torch off" ? 0.2 : 0));
    EXPECT_THAT(trace, Lacks("transition"));
    play("await page");
    EXPECT_THAT(trace, HasAt("transition fade 3", 4));
    EXPECT_THAT(trace, Has("page greyfallow_p58"));
}

TEST_F(Book, ATurnDuringTheScareLeavesAtOnceAndTheScaresOwnTurnNeverFollows) {
    openStory(57);
    play("press rightButton; wait 3.6; mark; press rightButton; await rest; wait 5");
    EXPECT_THAT(trace, Has("transition turn-forward"));
    EXPECT_THAT(trace, HasTimes("page *", 1));
    EXPECT_THAT(trace, Has("page greyfallow_p58"));
}

TEST_F(Book, TheCornerQuickensTheHeartAndHoldingOnThereSetsOffTheScare) {
    openStory(57);
    const engine::Node& room = node("background/room");
    const engine::Node& lantern = node("background/lantern");
    const engine::Vec2 roomAt = room.position(), lanternAt = lantern.position();

    // The room slides against the finger and the lantern follows it, also while the finger rests.
    play("mark; down 700 800; move 702 800; wait 0.5");
    EXPECT_LT(room.position().x, roomAt.x - 20);
    EXPECT_GT(lantern.position().x, lanternAt.x + 40);
    const float resting = lantern.position().x;
    play("wait 0.2");
    EXPECT_GT(lantern.position().x, resting);

    // One entry into the corner while moving, one touch that begins there: the scare comes once four seconds of
    // finger-down time have passed, counted over both touches.
    play("move 1250 600; move 1260 600; move 1250 610; up; wait 0.5; down 1250 600; wait 1");
    EXPECT_THAT(trace, Lacks("sound *p57_zombie"));
    play("wait 2.5; up");
    EXPECT_THAT(trace, HasTimes("sound *p57_zombie.mp3 once", 1));

    // A lost touch leaves nothing behind to read.
    play("down 700 800; move 720 800; cancel; wait 1");
}

TEST_F(Book, TheLanternRoomGlidesBackAWhileAfterTheFingerLifts) {
    openStory(57);
    const engine::Node& lantern = node("background/lantern");
    const engine::Vec2 lanternAt = lantern.position();
    play("down 700 800; move 740 800; wait 0.1; up; wait 1.7");
    EXPECT_GT(lantern.position().x, lanternAt.x + 20);
    play("wait 2.3");
    EXPECT_NEAR(lantern.position().x, lanternAt.x, 0.5);
}

TEST_F(Book, AFingerLeftInTheCornerAsThePageTurnsBackSetsOffNoScare) {
    openStory(57);
    play("down 700 800; move 1250 600; move 1260 600; move 1250 610; up; wait 0.5; down 1250 600 1; wait 3.3");
    play("mark; press leftButton; await rest; up 1; wait 1");
    EXPECT_THAT(trace, Has("transition turn-back"));
    EXPECT_THAT(trace, Lacks("sound *p57_zombie"));
    EXPECT_THAT(trace, Lacks("torch on"));
}

TEST_F(Book, ATurnWhileTheScareStillLightsTheTorchLeavesItOff) {
    openStory(57);
    play("press rightButton; wait 0.05; mark; press rightButton; await page; wait 1");
    EXPECT_THAT(trace, Has("transition turn-forward"));
    EXPECT_THAT(trace, Has("torch off"));
}

// On a phone the room slides against the finger at 1.2 times its step (a tablet's at 0.5), within the phone's own
// bounds, which reach far beyond a tablet's.
TEST_F(Book, OnAPhoneTheRoomSlidesFartherAgainstTheFinger) {
    openStory(57, phone);
    const engine::Node& room = node("background/room");
    const engine::Node& lantern = node("background/lantern");
    const engine::Vec2 roomAt = room.position(), lanternAt = lantern.position();
    play("down 300 600; move 301 600; wait 0.25");
    const float lanternStep = lantern.position().x - lanternAt.x;
    EXPECT_GT(lanternStep, 5);
    EXPECT_NEAR((roomAt.x - room.position().x) / lanternStep, 1.2f, 0.05f);

    // A tablet stops the room at 0.8 of the width, and the lantern at a quarter of it.
    play("move 250 600; wait 1");
    EXPECT_FLOAT_EQ(room.position().x, 640 * 2.2f);
    EXPECT_FLOAT_EQ(lantern.position().x, 640 * -0.25f);
}
