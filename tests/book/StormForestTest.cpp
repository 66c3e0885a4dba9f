/*
 * Plays page 79 through the scripted driver and checks how its two forward turns differ: the first
 * starts thunder, sky and text changes and stays, the second goes to page 80. The trace recorded
 * since the last mark carries the evidence, with pictures for what is seen and the channel count
 * for what is heard. The forest loop must stop with the page and start again on the way back.
 */
#include "support/Book.h"

namespace {

int channels(const drive::Trace& trace) {
    const std::string line = trace.of("stats").back();
    // The key is 9 characters long, so the sum points at the first digit; stoi then stops at the
    // first character that is no digit, so "channels=12 x" gives 12.
    const auto at = line.find("channels=") + 9;
    return std::stoi(line.substr(at));
}

} // namespace

TEST_F(Book, TheFirstTurnBringsTheStormAndTheDialogAndTheNextOneLeaves) {
    openStory(79);
    EXPECT_THAT(trace, Has("sound *fx_greyfallow_p79_forest.ogg loop"));
    play("stats");
    // This baseline is taken with the forest loop playing; page 80 must show one channel less, and
    // the return to page 79 the same number again.
    const int withForest = channels(trace);
    play("mark; tap 768 1000; wait 1");
    EXPECT_THAT(trace, Lacks("param Pgs 79.1")) << "a touch does nothing while the page has a dialog";

    const drive::Picture before = picture();
    play("mark; press rightButton; wait 2");
    EXPECT_THAT(trace, Lacks("page"));
    EXPECT_THAT(trace, HasInOrder("sound *fx_greyfallow_p79_tap.mp3 once", "param Pgs 79.1",
                                  "animation spine_grevel_p79_sky 2 tap once", "sound *trueno_1.mp3 once",
                                  "sound *trueno_2.mp3 once"));
    EXPECT_GT(difference(before, picture(), engine::Rect{{0, 1600}, {1536, 300}}), 0.02) << "the text gives way";

    play("mark; press rightButton; await page; await rest; wait 10; stats");
    EXPECT_THAT(trace, HasAt("page greyfallow_p80*", 0));
    EXPECT_EQ(channels(trace), withForest - 1) << "the forest is heard on its own page only";
    play("mark; press leftButton; await page; await rest; stats");
    EXPECT_THAT(trace, Has("sound *fx_greyfallow_p79_forest.ogg loop"));
    EXPECT_EQ(channels(trace), withForest);
}

// The page keeps the swipe as it was while it leaves, so the end of a finger lifted during the turn reaches nobody.
TEST_F(Book, AFingerLiftedWhileTheForestTurnsAwayLeavesTheNextPageItsSwipe) {
    openStory(79);
    // The first press is spent on the storm, so the second is the one that turns. Finger 1 goes
    // down before that turn and up after the new page has come.
    play("press rightButton; wait 3; down 768 1200 1; wait 0.5; press rightButton; await page; up 1; await rest");
    play("mark; swipe 200 1000 1300 1000 0.3; wait 1.5");
    EXPECT_THAT(trace, Has("page greyfallow_p79"));
}
