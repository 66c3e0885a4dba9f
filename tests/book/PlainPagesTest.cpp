/*
 * Parameterized tests check how story pages are left: by which transition, after what delay, and
 * by how long a swipe. Each case opens its page afresh and reads the outcome from the trace. The
 * chapter titles are also checked for the order of their music cues, since they move on without
 * the reader.
 */
#include "support/Book.h"

namespace {

struct Turn {
    int page;
    standin::DeviceClass device;
    const char* transition;
};

class PlainPage : public Book, public testing::WithParamInterface<Turn> {};
class ChapterTitle : public Book, public testing::WithParamInterface<standin::DeviceClass> {};

struct Swipe {
    int page;
    standin::DeviceClass device;
    /// Of the visible width.
    float length;
    // Whether a swipe of this length is expected to turn the page.
    bool turns;
};

class SwipeLength : public Book, public testing::WithParamInterface<Swipe> {};

using enum standin::DeviceClass;

} // namespace

TEST_P(PlainPage, LeavesByItsOwnTransition) {
    openStory(GetParam().page, GetParam().device);
    // The page itself must open with nothing missing. This is checked before missing files are
    // allowed for the turn that follows.
    EXPECT_THAT(trace, Lacks("missing"));
    allowMissing();
    play("mark; press rightButton; await page");
    EXPECT_THAT(trace, Has(GetParam().transition));
}

// The same page can leave differently on each device: page 15 turns on the tablet and fades on the
// phone, page 22 the other way round.
INSTANTIATE_TEST_SUITE_P(
    Story, PlainPage,
    testing::Values(Turn{15, Tablet, "transition turn-forward 1"}, Turn{15, Phone, "transition fade 5"},
                    Turn{51, Tablet, "transition fade 4"}, Turn{64, Phone, "transition fade 5"},
                    Turn{22, Tablet, "transition fade 4"}, Turn{22, Phone, "transition turn-forward 0.8"},
                    Turn{62, Phone, "transition fade 3"}, Turn{63, Tablet, "transition fade 3"},
                    Turn{63, Phone, "transition turn-forward 0.8"}, Turn{69, Tablet, "transition turn-forward 1"}),
    [](const auto& test) {
        return fmt::format("Page{}On{}", test.param.page, test.param.device == Phone ? "Phone" : "Tablet");
    });

TEST_P(ChapterTitle, CuesTheMusicThenFadesOnByItself) {
    openStory(47, GetParam());
    // The order matters: track 0 comes before the title's own sound, and track 2 only after it.
    EXPECT_THAT(trace, HasInOrder("param track 0", "sound *p47_title.mp3 once", "param track 2", "param Pgs 47"));

    play("mark; await page");
    // Nothing is pressed, so the title's own timing must start this fade 4.5 s after the mark.
    EXPECT_THAT(trace, HasAt("transition fade 6", 4.5));
    EXPECT_EQ(trace.of("param").back(), "track 2");
}

TEST_P(ChapterTitle, MovesOnOnePageOnlyWhenTheReaderTurnsFirst) {
    openStory(47, GetParam());
    // The press comes at 4 s, just before the title would move on by itself at 4.5 s. The 8 s wait
    // runs well past that moment, so a second, automatic turn would be counted.
    play("wait 4; mark; press rightButton; wait 8");
    EXPECT_THAT(trace, HasTimes("page", 1));
}

INSTANTIATE_TEST_SUITE_P(Story, ChapterTitle, testing::Values(Tablet, Phone),
                         [](const auto& test) { return test.param == Phone ? "Phone" : "Tablet"; });

// The last chapter title keeps the track that it was loaded with until its transition has ended.
TEST_F(Book, LastChapterTitleLeavesTheTrackAloneOnEntering) {
    openStory(52);
    EXPECT_THAT(trace, Lacks("param track 0"));
    EXPECT_THAT(trace, HasInOrder("param track 2", "param Pgs 52"));
}

TEST_P(SwipeLength, TurnsOnlyBeyondThePagesThreshold) {
    const Swipe swipe = GetParam();
    openStory(swipe.page, swipe.device);
    const float width = swipe.device == Phone ? 640 : 1536;
    // The swipe is centred on the screen, less one unit so that even a full-width one starts
    // inside it. For 0.6 on the tablet it runs from 1536 * 0.8 - 1 = 1227.8 to 306.2.
    const float from = width * (0.5f + swipe.length / 2) - 1;
    play(fmt::format("mark; swipe {} 600 {} 600 0.2; wait 1.5", from, from - width * swipe.length));
    EXPECT_THAT(trace, HasTimes("page", swipe.turns ? 1 : 0));
}

// Pairs of lengths bracket a threshold: page 17 turns somewhere between 0.5 and 0.6 of the width
// on the tablet, but between 0.65 and 0.75 on the phone, and page 81 needs more than 0.85 there.
INSTANTIATE_TEST_SUITE_P(Story, SwipeLength,
                         testing::Values(Swipe{3, Tablet, 0.5f, true}, Swipe{17, Tablet, 0.5f, false},
                                         Swipe{17, Tablet, 0.6f, true}, Swipe{17, Phone, 0.65f, false},
                                         Swipe{17, Phone, 0.75f, true}, Swipe{81, Phone, 0.85f, false},
                                         Swipe{81, Phone, 0.95f, true}),
                         [](const auto& test) {
                             // The length belongs in the name, as in Page17OnTabletBy60, because
                             // page and device alone repeat and test names must be unique.
                             return fmt::format("Page{}On{}By{}", test.param.page,
                                                test.param.device == Phone ? "Phone" : "Tablet",
                                                static_cast<int>(test.param.length * 100));
                         });
