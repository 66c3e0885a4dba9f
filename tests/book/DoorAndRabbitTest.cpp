/*
 * Plays two pages that hold the reader back until something has happened. On page 6 two knocks, by
 * touch or by turn, have to come before the door opens, and only then does a turn leave. On page
 * 20 the rabbit has to leap first: a touch sets it off on a tablet, only a turn on a phone. The
 * traces tell each act apart by its sounds, animations and vibrations.
 */
#include "Views/p6/View_greyfallow_P6_corley.h"
#include "support/Book.h"

namespace {

class KnockPage : public Book, public testing::WithParamInterface<standin::DeviceClass> {};

using enum standin::DeviceClass;

} // namespace

TEST_P(KnockPage, TwoKnocksHeardToTheirEndOpenTheDoorThenTurnsGoOn) {
    openStory(6, GetParam());
    // The second tap falls within the first knock, so only one is heard.
    play("tap 768 1000; tap 768 1000; wait 1.2");
    EXPECT_THAT(trace, HasTimes("sound *p6_knock.mp3 once", 1));

    // A turn knocks too, until the door is open.
    play("press rightButton; wait 1.2");
    // Nothing was marked in between, so this counts both knocks, the tapped one and the one from
    // the turn.
    EXPECT_THAT(trace, HasTimes("vibrate 0.5", 2));
    const drive::Picture closed = picture();
    // With two knocks done, this press opens the door instead of turning the page.
    play("mark; press rightButton; wait 4.5");
    EXPECT_THAT(trace, HasInOrder("animation spine_grevel_p6_corley_house 0 open once", "sound *p6_opendoor.mp3 once"));
    EXPECT_THAT(trace, Lacks("vibrate"));
    EXPECT_THAT(trace, Lacks("page"));
    EXPECT_GT(difference(closed, picture()), 0.02);
    if (GetParam() == Tablet) {
        EXPECT_EQ(node("dialog_en").opacity(), 255);
    }

    // Once the door is open a tap is silent and the turn goes through.
    play("mark; tap 768 1000; press rightButton; await page");
    EXPECT_THAT(trace, Lacks("sound *p6_"));
    EXPECT_THAT(trace, Has(GetParam() == Tablet ? "transition turn-forward 1" : "transition turn-forward 0.8"));
}

TEST_P(KnockPage, TurnsBackBeforeTheDoorOpens) {
    openStory(6, GetParam());
    play("tap 768 1000; press leftButton; await page");
    EXPECT_THAT(trace, Has("transition turn-back"));
}

TEST_F(Book, TheDoorOpensWithoutAnyoneToTell) {
    openStory(6);
    auto& door = node<View_greyfallow_P6_corley>("background/corley");
    // Calls the view directly with an empty argument: the first two calls knock and the third
    // opens the door. Each wait of 1.2 s lets a knock finish, or the next call would not count.
    for (int act = 0; act < 3; ++act) {
        door.animate({});
        play("wait 1.2");
    }
    EXPECT_THAT(trace, HasTimes("sound *p6_knock.mp3 once", 2));
    EXPECT_THAT(trace, Has("animation spine_grevel_p6_corley_house 0 open once"));
}

INSTANTIATE_TEST_SUITE_P(Story, KnockPage, testing::Values(Tablet, Phone),
                         [](const auto& test) { return test.param == Phone ? "Phone" : "Tablet"; });

TEST_F(Book, OnATabletTheRabbitLeapsAtTheFirstTouchAndTheSwipeFadesOn) {
    openStory(20);
    const drive::Picture before = picture();
    play("tap 768 1000; wait 0.4");
    EXPECT_THAT(trace, HasInOrder("param Pgs 20.1", "sound *p20_bunny.mp3 once", "sound *p20_bunny2.mp3 once",
                                  "animation spine_grevel_p20_bunny 0 tap once", "vibrate 0.5"));
    EXPECT_GT(difference(before, picture()), 0.05);
    play("wait 3");
    EXPECT_EQ(node("container/text_holder").opacity(), 255);

    // After the leap another tap starts no rabbit sound, and the swipe leaves the page.
    play("mark; tap 768 1000; swipe 1300 1000 200 1000 0.2; await page");
    EXPECT_THAT(trace, Lacks("sound *bunny"));
    EXPECT_THAT(trace, Has("transition fade 4"));
}

TEST_F(Book, OnAPhoneOnlyTheFirstTurnSetsTheRabbitOffAndHidesTheText) {
    openStory(20, phone);
    // The same touch that starts the leap on a tablet must do nothing here.
    play("tap 320 500; wait 1");
    EXPECT_THAT(trace, Lacks("param Pgs 20.1"));

    play("mark; press rightButton; wait 3.5");
    EXPECT_THAT(trace, HasInOrder("param Pgs 20.1", "animation spine_grevel_p20_bunny 0 tap once"));
    // The first turn is used up by the rabbit; the second one leaves.
    EXPECT_THAT(trace, Lacks("transition"));
    EXPECT_EQ(node("container/text_holder").opacity(), 255);

    play("mark; press rightButton; await page");
    EXPECT_THAT(trace, Has("transition fade 4"));
}
