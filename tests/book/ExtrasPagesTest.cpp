/*
 * Plays the pages of the extras chapter and checks them by trace, node opacity and visibility, and
 * by comparing pictures taken at different moments. The Extras fixture holds what the tests share:
 * opening a page on a device, stepping a making-of frame, and finding a node's opacity or centre.
 * A making-of frame moves on by taps and ignores those that come within its lock, so tests either
 * wait the lock out with stepFrame or time their own taps against it. Suites derived from Extras
 * repeat a check over several pages or devices.
 */
#include "support/Book.h"

namespace {

using enum standin::DeviceClass;

constexpr const char* rubbing = "sound FX/greyfallow/fx_greyfallow_p27_rasca.ogg loop";

// The result becomes part of test names, so it must keep to characters GoogleTest accepts there.
std::string deviceName(standin::DeviceClass device) {
    return device == Phone ? "Phone" : "Tablet";
}

class Extras : public Book {
protected:
    // Opens on a tablet unless told otherwise; a test about the phone layout must name its device.
    void openExtras(int page, standin::DeviceClass device = Tablet) {
        open({.device = device, .chapter = extrasChapter, .page = page});
    }

    /// Taps the frame of a making-of page, then lets its lock run out.
    void stepFrame() { play("tap-node container/recuadro; wait 1.7"); }

    static int opacityOf(std::string_view path) { return node(path).opacity(); }

    // A position is given in the parent's space, so the parent does the conversion. Asking the
    // node itself would apply its own transform on top. The node must have a parent.
    static engine::Vec2 centreOf(std::string_view path) {
        const engine::Node& found = node(path);
        return found.parent()->toWorld(found.position());
    }
};

struct Rub {
    int page;
    standin::DeviceClass device;
    // Whether the rubbing loop is expected in the trace.
    bool heard;
};

class ScratchExtra : public Extras, public testing::WithParamInterface<Rub> {};

} // namespace

TEST_P(ScratchExtra, RubsAwayItsCoverHeardOnlyOnTheFirstTwo) {
    openExtras(GetParam().page, GetParam().device);
    // Checked before the swipe: the loop already runs when the page has opened, whether or not a
    // finger rubs.
    EXPECT_THAT(trace, HasTimes(rubbing, GetParam().heard ? 1 : 0));
    const drive::Picture before = picture();
    play("swipe 600 700 950 1100 1");
    EXPECT_GT(difference(before, picture()), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Extras, ScratchExtra,
                         testing::Values(Rub{2, Tablet, true}, Rub{3, Phone, true}, Rub{7, Tablet, false},
                                         Rub{8, Phone, false}, Rub{13, Tablet, false}),
                         [](const auto& test) {
                             // Names must be unique in a suite, so no two rows may share both page
                             // and device. The same holds for the MakingOf rows.
                             return fmt::format("Page{}On{}", test.param.page, deviceName(test.param.device));
                         });

TEST_F(Extras, TheOpeningCentipedeRearsOnceTwoSecondsInWithAShudder) {
    openExtras(1);
    // The second tap comes at 4 s, after the shudder at 2 s, and three more seconds give a repeat
    // time to show. The counts of one below rule it out.
    play("tap 700 650; wait 4; tap 700 650; wait 3");
    EXPECT_THAT(trace, HasAt("vibrate 0.5", 2));
    EXPECT_THAT(trace, HasInOrder("vibrate 0.5", "animation spine_grevel_p38_centipede 2 tap once",
                                  "sound *fx_greyfallow_p34_tap.mp3 once"));
    EXPECT_THAT(trace, HasTimes("vibrate", 1));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p38_centipede 2 tap", 1));
}

TEST_F(Extras, AFrameStepsAtMostOnceInItsLockAndClearsAfterItsLastState) {
    openExtras(4);
    EXPECT_EQ(opacityOf("container/recuadro/imagen2"), 0);
    // The waits add up to 1.7 s, as in stepFrame, so the lock of the first tap has run out when
    // the next step is taken.
    play("tap-node container/recuadro; wait 0.5; tap-node container/recuadro; wait 1.2");
    EXPECT_EQ(opacityOf("container/recuadro/imagen2"), 255);
    EXPECT_GT(opacityOf("container/recuadro/p63"), 0);
    // The second tap came within the lock: the inked picture has not come.
    EXPECT_EQ(opacityOf("container/recuadro/imagen3"), 0);

    stepFrame();
    EXPECT_EQ(opacityOf("container/recuadro/imagen3"), 255);
    // The third step clears the frame, and the fourth begins the round again with imagen2.
    stepFrame();
    EXPECT_EQ(opacityOf("container/recuadro/imagen2"), 0);
    EXPECT_EQ(opacityOf("container/recuadro/imagen3"), 0);
    EXPECT_EQ(opacityOf("container/recuadro/p63"), 0);
    stepFrame();
    EXPECT_EQ(opacityOf("container/recuadro/imagen2"), 255);
}

TEST_F(Extras, AFingerRestingOnTheFrameStepsAgainWhenItLifts) {
    openExtras(4);
    // Landing takes the first step, and the lock runs out under the resting finger. The lift then
    // takes the second step, which brings imagen3. Only 0.1 s later it is still fading in, so the
    // check asks for more than 0, not for 255.
    play("down 768 1150; wait 1.7; up; wait 0.1");
    EXPECT_GT(opacityOf("container/recuadro/imagen3"), 0);
}

TEST_F(Extras, TheBonesShowWhileTheViewIsDrawnAndNotOnceTheFrameMovesOn) {
    openExtras(4);
    const drive::Picture rest = picture();
    stepFrame();
    const drive::Picture withBones = picture();
    stepFrame();
    // The inked picture comes in behind the same view: what goes are the bones drawn over it.
    EXPECT_GT(difference(rest, withBones), 0.01);
    EXPECT_GT(difference(withBones, picture()), 0.001);
}

namespace {

struct Cycle {
    int page;
    standin::DeviceClass device;
    const char* view;
    // Steps in a whole round, the last of which clears the frame: 4 means three steps that build
    // it up and one back to rest.
    int states;
    // The picture that must be gone at the end of the round; the page 10 row names another.
    const char* image = "container/recuadro/imagen2";
};

class MakingOf : public Extras, public testing::WithParamInterface<Cycle> {};

} // namespace

TEST_P(MakingOf, ShowsItsViewInTheMaskAndComesBackToRestAfterEveryState) {
    openExtras(GetParam().page, GetParam().device);
    EXPECT_TRUE(node("container/recuadro/mascara").isVisible());
    // The frame at rest shows the finished piece, never an empty sheet, and the round ends on it again.
    constexpr const char* finished = "container/recuadro/imagen1";
    EXPECT_EQ(opacityOf(finished), 255);
    // Stops one step short of the round's end: with 4 states it takes three steps, and the view
    // must then still show.
    for (int state = 1; state < GetParam().states; ++state)
        stepFrame();
    EXPECT_GT(opacityOf(GetParam().view), 0);
    stepFrame();
    EXPECT_EQ(opacityOf(GetParam().view), 0);
    EXPECT_EQ(opacityOf(GetParam().image), 0);
    EXPECT_EQ(opacityOf(finished), 255);

    // Found before the turn and read 0.1 s into it, while the page is still there.
    const engine::Node& mask = node("container/recuadro/mascara");
    play("press rightButton; wait 0.1");
    EXPECT_FALSE(mask.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Extras, MakingOf,
    testing::Values(Cycle{5, Tablet, "container/recuadro/mascara/spine", 4},
                    Cycle{5, Phone, "container/recuadro/mascara/spine", 4},
                    Cycle{6, Phone, "container/recuadro/mascara/well_sketchbook", 5},
                    Cycle{9, Tablet, "container/recuadro/mascara/sketchbook", 5},
                    Cycle{10, Tablet, "container/recuadro/mascara/hunter", 5, "container/recuadro/imagen3"},
                    Cycle{12, Phone, "container/recuadro/mascara/sketchbook1", 4}),
    [](const auto& test) { return fmt::format("Page{}On{}", test.param.page, deviceName(test.param.device)); });

TEST_F(Extras, TheWennaFrameRubsInSilenceOnlyInThePhoneLayout) {
    openExtras(5, Phone);
    EXPECT_THAT(trace, Lacks("sound"));
}

TEST_F(Extras, TheCaterpillarOpensWithItsSoundInTheFourthStateAndRestsAgainAfterTheLast) {
    openExtras(9);
    stepFrame();
    stepFrame();
    // Rest counts as the first state, so after two steps the next one brings the fourth. The mark
    // keeps the opening's entries out of the check.
    mark();
    stepFrame();
    EXPECT_THAT(trace, HasInOrder("sound *fx_greyfallow_p38_demogorgon.mp3 once",
                                  "animation spine_grevel_p38_cater_demog 0 open once"));
    stepFrame();
    // Without this mark, a repose loop from before the last step could satisfy the check.
    mark();
    stepFrame();
    EXPECT_THAT(trace, Has("animation spine_grevel_p38_cater_demog 0 repose loop"));
}

TEST_F(Extras, TheLongTextRollsOnPhonesUntilAFingerTakesIt) {
    openExtras(14, Phone);
    play("wait 4");
    const drive::Picture start = picture();
    play("wait 8");
    const drive::Picture rolled = picture();
    EXPECT_GT(difference(start, rolled), 1e-3);

    // A short touch is enough to end the rolling for good: two pictures taken 5 s apart must then
    // match.
    play("down 320 600; wait 0.2; up; wait 1");
    const drive::Picture held = picture();
    play("wait 5");
    EXPECT_LT(difference(held, picture()), 1e-4);

    // A flick keeps the text gliding after the finger has gone, and it comes to rest.
    play("down 320 400; wait 0.05; move 320 415; wait 0.05; move 320 430; up; wait 0.1");
    const drive::Picture gliding = picture();
    play("wait 0.3");
    EXPECT_GT(difference(gliding, picture()), 1e-4);
    // Four seconds let the glide die out. The two pictures a second apart would also differ if the
    // text had begun to roll by itself again.
    play("wait 4");
    const drive::Picture resting = picture();
    play("wait 1");
    EXPECT_LT(difference(resting, picture()), 1e-4);
}

TEST_F(Extras, TheLongTextStandsStillOnTablets) {
    openExtras(14);
    play("wait 8");
    // Taken 8 s in, so the comparison covers the drag and the second after it: text that rolled or
    // followed the finger would show.
    const drive::Picture start = picture();
    play("down 768 900; move 768 950; move 768 1000; up; wait 1");
    EXPECT_LT(difference(start, picture()), 1e-4);
}

TEST_F(Extras, EachSignOpensItsLinkAsTheFingerLandsAndAgainWhenPressedAgain) {
    openExtras(15);
    const std::pair<const char*, const char*> signs[] = {
        {"subscribe", "url https://example.org/go"}, {"tw", "url https://example.org/twitter"},
        {"fb", "url https://example.org/facebook"},  {"pi", "url https://example.org/pinterest"},
        {"tb", "url https://example.org/tumblr"},    {"web", "url https://example.org"},
    };
    for (const auto& [sign, link] : signs) {
        mark();
        const engine::Vec2 centre = centreOf(fmt::format("background/{}", sign));
        // The finger stays down, so the link has to open on landing and not on release.
        play(fmt::format("down {} {}", centre.x, centre.y));
        EXPECT_THAT(trace, HasTimes(link, 1)) << sign;
        // Ends the touch, so that the next sign gets a fresh one.
        play("cancel");
    }
    // The loop ended on the web sign; without a new mark its link would be counted a third time.
    mark();
    play("press web; press web");
    EXPECT_THAT(trace, HasTimes("url https://example.org", 2));
}

TEST_F(Extras, TheWellDripsOnlyInItsLastState) {
    openExtras(6);
    // Looks the drops up at each call, so it can be asked again after each step.
    const auto dripping = [] {
        return node("container/recuadro/mascara/well_sketchbook/drops0").isVisible() &&
               node("container/recuadro/mascara/well_sketchbook/drops4").isVisible();
    };
    for (int state = 1; state < 4; ++state) {
        stepFrame();
        EXPECT_FALSE(dripping()) << state;
    }
    // The fourth step brings the fifth state, the last, and the step after it clears the frame.
    stepFrame();
    EXPECT_TRUE(dripping());
    stepFrame();
    EXPECT_FALSE(dripping());
}

namespace {

class WellFrame : public Extras, public testing::WithParamInterface<standin::DeviceClass> {};

} // namespace

// Nothing clips a making-of frame, and the well's view is a container, which the phone's shrinking passes by:
// its scale beside the frame's is what keeps the well inside it on either device.
TEST_P(WellFrame, KeepsTheWellsShareOfTheFrame) {
    openExtras(6, GetParam());
    // Measures how long one unit of the node's own x axis comes out in the world, which takes in
    // the scales of its ancestors too. The ratio below therefore compares scales, not sizes: a
    // frame at 0.5 needs the well at 0.4 to give 0.8.
    const auto widthOnScreen = [](std::string_view path) {
        const engine::Node& found = node(path);
        return found.toWorld({1, 0}).x - found.toWorld({0, 0}).x;
    };
    EXPECT_NEAR(widthOnScreen("container/recuadro/mascara/well_sketchbook") / widthOnScreen("container/recuadro/edge"),
                0.8, 0.01);
}

// The drops are drawn over the whole well and nothing clips the frame: in the last state, with the bucket up, they
// must drip into the opening, not run down the stone and out of the frame.
TEST_P(WellFrame, DripsOnlyIntoTheWell) {
    openExtras(6, GetParam());
    // Four steps lead from rest to the last state, the one that drips.
    for (int state = 0; state < 4; ++state)
        stepFrame();
    play("wait 3");
    const engine::Node& well = node("container/recuadro/mascara/well_sketchbook");
    // The wall, 200 high on a 620 well, and what lies below it down to the foot of the screen.
    const engine::Rect front = engine::Rect::between({well.toWorld({-200, 0}).x, 0}, well.toWorld({200, 195}));
    const drive::Picture now = picture();
    play("wait 0.25");
    // Drops falling across the stone would change pixels within a quarter of a second, so the two
    // pictures must match exactly here.
    EXPECT_EQ(difference(now, picture(), front), 0);
}

INSTANTIATE_TEST_SUITE_P(Extras, WellFrame, testing::Values(Tablet, Phone),
                         [](const auto& test) { return deviceName(test.param); });

TEST_F(Extras, TheHuntedBugVanishesAtTheEndOfEachChaseAndComesBackBetween) {
    openExtras(10);
    EXPECT_THAT(trace, Lacks("sound"));
    const char* hunted = "container/recuadro/mascara/hunted";
    stepFrame();
    EXPECT_EQ(opacityOf(hunted), 255);
    mark();
    // At a fifth of the speed the chase takes several seconds; the prey goes as it ends.
    play("tap-node container/recuadro; wait 6");
    // The first chase must still be running at 6 s and be over at 10 s.
    EXPECT_EQ(opacityOf(hunted), 255);
    play("wait 4");
    EXPECT_EQ(opacityOf(hunted), 0);
    EXPECT_THAT(trace, Has("animation spine_extras_p10_bug01 1 repose loop"));

    play("tap-node container/recuadro; wait 2.4");
    EXPECT_EQ(opacityOf(hunted), 255);
    EXPECT_EQ(opacityOf("container/recuadro/mascara/background"), 255);
    // The second chase ends within 2.2 s, where the first took more than 6.
    play("tap-node container/recuadro; wait 2.2");
    EXPECT_EQ(opacityOf(hunted), 0);
}

TEST_F(Extras, WennasSlowFrightFadesByItselfAndASecondRunsBesideTheFirst) {
    openExtras(11);
    const char* wenna = "container/recuadro/mascara/sketchbook_spine";
    stepFrame();
    mark();
    // The second tap comes as soon as the lock allows and starts another run while the first is
    // still going.
    play("tap-node container/recuadro; wait 1.7; tap-node container/recuadro; wait 2");
    EXPECT_THAT(trace, HasAt("animation spine_grevel_p57_wenna 0 start_zoom once", 1.9));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p57_wenna 0 start_zoom", 2));
    // The first run fades her out 10.4 s after it began, though the second began 1.7 s later.
    play("wait 6.6");
    // This is 1.7 + 2 + 6.6 = 10.3 s after the first tap, just before the fade.
    EXPECT_EQ(opacityOf(wenna), 255);
    play("wait 0.7");
    // At 11 s the fade can only be the first run's: the second, begun at 1.7 s, would reach its
    // own at 12.1 s.
    EXPECT_EQ(opacityOf(wenna), 0);

    // The fourth state changes nothing; the next one clears the frame.
    const int pictureBefore = opacityOf("container/recuadro/imagen4");
    // The wait passes 12.1 s, so the second run is over too before the frame is tapped again.
    play("wait 2; tap-node container/recuadro; wait 1.7");
    EXPECT_EQ(opacityOf("container/recuadro/imagen4"), pictureBefore);
    stepFrame();
    EXPECT_EQ(opacityOf("container/recuadro/imagen4"), 0);
}

namespace {

struct Leaving {
    int page;
    bool hidesMask;
};

class TurningBack : public Extras, public testing::WithParamInterface<Leaving> {};

} // namespace

// Pages 5 and 9 both hide the mask on a forward turn, as MakingOf checks; on a back turn page 9
// does and page 5 does not.
TEST_P(TurningBack, HidesTheMaskOnlyWhereLeavingDoes) {
    openExtras(GetParam().page);
    const engine::Node& mask = node("container/recuadro/mascara");
    play("press leftButton; wait 0.1");
    EXPECT_EQ(mask.isVisible(), !GetParam().hidesMask);
}

INSTANTIATE_TEST_SUITE_P(Extras, TurningBack, testing::Values(Leaving{5, false}, Leaving{9, true}),
                         [](const auto& test) { return fmt::format("Page{}", test.param.page); });
