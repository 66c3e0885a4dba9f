/*
 * Covers pages 37 to 39, whose sounds and animations come partly from timers and partly from
 * touches. Each test opens its page, plays a script and reads the trace; a mark in a script drops
 * what was traced before it and restarts the clock, so later counts and times are relative to it.
 * Some tests also look at node positions, scales or opacity.
 */
#include "support/Book.h"

TEST_F(Book, AmongTheInsectsEveryTouchCuesTheMusicAndTheSoundsComeOnTheirTimers) {
    openStory(37);
    EXPECT_THAT(trace, HasAt("sound *fx_greyfallow_p37_insects2.mp3 once", 0));
    // The taps are 0.2 s apart and both must cue the music: this cue has no pause, unlike Wenna's
    // reactions.
    play("tap 200 1000; wait 0.2; tap 200 1000");
    EXPECT_THAT(trace, HasTimes("param Pgs 37.1", 2));

    play("wait 16");
    EXPECT_THAT(trace, HasTimes("sound *fx_greyfallow_p37_insects.mp3 once", 2));
    EXPECT_THAT(trace, HasTimes("sound *fx_greyfallow_p37_insects2.mp3 once", 2));
    EXPECT_NEAR(node("parallaxContainer").position().x, -70, 0.5);
}

// Her first reaction comes once; the second then comes again each time the last one has ended.
TEST_F(Book, WennaReactsFirstOnceThenAgainWithHerSecondOnceTheLastHasEnded) {
    openStory(37);
    const char* wenna = "tap 730 600";
    // The first tap lands beside her and the last one during her reaction. The wildcard below
    // counts her animations on all tracks, so either of them being answered would raise the count
    // above 1.
    play(fmt::format("mark; tap 1300 1700; {0}; wait 0.5; {0}; wait 1", wenna));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p37_wenna *", 1));
    EXPECT_THAT(trace, Has("animation spine_grevel_p37_wenna 1 tap1 once"));
    EXPECT_THAT(trace, HasTimes("sound *p37_wenna_tap1.mp3 once", 1));

    // The taps fall at 0, 0.5 and 2 s; the middle one meets a reaction still playing and is lost,
    // which leaves two.
    play(fmt::format("mark; {0}; wait 0.5; {0}; wait 1.5; {0}; wait 0.1", wenna));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p37_wenna 0 tap2 once", 2));
    EXPECT_THAT(trace, HasTimes("sound *p37_wenna_tap2.mp3 once", 2));
    EXPECT_THAT(trace, Has("animation spine_grevel_p37_wenna 0 repose loop"));
    EXPECT_THAT(trace, Lacks("animation spine_grevel_p37_wenna 1"));
}

// On a phone the first forward turn wakes Wenna instead of turning; only then do touches and sounds count.
TEST_F(Book, OnAPhoneTheFirstTurnWakesWennaAndTheSecondTurns) {
    openStory(37, phone);
    play("tap 100 600; wait 4");
    EXPECT_THAT(trace, Lacks("param Pgs"));
    EXPECT_THAT(trace, Lacks("sound *insects"));

    // The swipe takes 0.3 s and the wait 3.5 s, so the insects' 3.3 s falls 3 s after the swipe
    // has ended.
    play("mark; swipe 600 600 20 600 0.3; wait 3.5");
    EXPECT_THAT(trace, Lacks("page"));
    EXPECT_THAT(trace, Has("animation spine_grevel_p37_wenna 0 repose loop"));
    EXPECT_THAT(trace, HasAt("sound *fx_greyfallow_p37_insects.mp3 once", 3.3));
    EXPECT_EQ(node("fondo").opacity(), 0);

    play("tap 100 600");
    EXPECT_THAT(trace, Has("param Pgs 37.1"));
    play("mark; swipe 600 600 20 600 0.3; await page");
    EXPECT_THAT(trace, Has("transition turn-forward 0.8"));
}

TEST_F(Book, TheTwoBugsPlayTheirActsAndTurnAboutForTheSecond) {
    openStory(38);
    play("wait 4.6");
    EXPECT_THAT(trace, HasAt("animation spine_grevel_p38_bug_hunted 0 repose once", 4.5));
    EXPECT_THAT(trace, HasTimes("sound *fx_greyfallow_p38_bugalien_repose.mp3 once", 2));

    // Brings the page to 17.1 s, just past the second act at 17 s.
    play("wait 12.5");
    EXPECT_THAT(trace, HasAt("animation spine_grevel_p38_bug_alien 0 repose2 once", 17));
    EXPECT_EQ(node("RootPanel/bug_hunted").scaleXY().x, -1);
    EXPECT_EQ(node("RootPanel/bug_alien").scaleXY().x, -1);
}

// The page mirrors the chasers with an x scale of -1, so a phone's scene must scale their panel and not them.
TEST_F(Book, OnAPhoneTheTurnedChasersKeepTheirProportions) {
    openStory(38, phone);
    play("wait 17.1");
    for (const char* chaser : {"RootPanel/bug_hunted", "RootPanel/bug_alien"}) {
        const engine::Node& bug = node(chaser);
        // Maps the bug's origin and its two unit axes to the world, so the scales of all its
        // parents are included. Under a panel scale of 0.5 a mirrored bug gives across.x = -0.5
        // and up.y = 0.5, which match. Had the 0.5 been set on the bug itself, the mirroring would
        // have replaced it in x and given -1 against 0.5.
        const engine::Vec2 origin = bug.toWorld({}), across = bug.toWorld({1, 0}) - origin,
                           up = bug.toWorld({0, 1}) - origin;
        EXPECT_NEAR(across.x, -up.y, 0.001) << chaser;
        EXPECT_GT(up.y, 0) << chaser;
    }
}

// The caterpillar opens once a visit, five times faster than its rest. The centipede counts a touch in its box
// only, and only once its last "tap" has ended; "start" does not come back after it.
TEST_F(Book, TheCaterpillarOpensOnceAndTheCentipedeAgainOnceItsLastTapHasEnded) {
    openStory(38);
    play("mark; tap-node RootPanel/cater; wait 0.1; tap-node RootPanel/cater; wait 1");
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p38_cater_demog 0 open once", 1));
    EXPECT_THAT(trace, HasTimes("sound *p38_demogorgon.mp3 once", 1));
    // Reaching the resting loop within half a second shows that the opening ran at its faster
    // speed.
    EXPECT_LT(trace.timeOf("animation spine_grevel_p38_cater_demog 0 repose2 loop"), 0.5);

    const char* centipede = "tap-node RootPanel/centipede/boundingBox";
    // The first tap misses the box; those inside it come at 0, 0.3 and 3.3 s, and the one at 0.3 s
    // falls within the running "tap", so two count.
    play(fmt::format("mark; tap 1150 1500; {0}; wait 0.3; {0}; wait 3; {0}; wait 0.2", centipede));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p38_centipede 2 tap once", 2));
    EXPECT_THAT(trace, HasTimes("sound *fx_greyfallow_p38_centipede.mp3 once", 2));
    EXPECT_THAT(trace, Lacks("animation spine_grevel_p38_centipede 2 start"));
}

TEST_F(Book, TheAtticFallsSilentAtTheFirstTouchAndHandsReachOut) {
    openStory(39);
    play("wait 9.1");
    EXPECT_THAT(trace, HasAt("sound *fx_greyfallow_p39_voces.mp3 once", 5));
    EXPECT_THAT(trace, HasAt("sound *fx_greyfallow_p39_attic.mp3 once", 9));

    // Times below run from this touch: the attic sound comes at 11 s, and the voices heard before
    // it must stay away for the whole 20 s.
    play("mark; tap 768 1000; wait 20");
    EXPECT_THAT(trace, HasAt("param Pgs 39.1", 0));
    EXPECT_THAT(trace, HasAt("animation spine_grevel_p39_attic 1 tap once", 2));
    EXPECT_THAT(trace, HasAt("sound *fx_greyfallow_p39_tap.mp3 once", 6.5));
    EXPECT_THAT(trace, HasTimes("vibrate 0.5", 2));
    EXPECT_THAT(trace, HasAt("sound *fx_greyfallow_p39_attic.mp3 once", 11));
    EXPECT_THAT(trace, HasAt("sound *fx_greyfallow_p39_golpe.mp3 once", 17));
    EXPECT_THAT(trace, Lacks("sound *fx_greyfallow_p39_voces"));

    // The music cue belongs to the first touch of the visit, so a later one must not send it
    // again.
    play("mark; tap 768 1000; wait 1");
    EXPECT_THAT(trace, Lacks("param Pgs"));
}
