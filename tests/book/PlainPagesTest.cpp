#include "support/Book.h"

namespace {

struct Turn {
    int page;
    standin::DeviceClass device;
    const char* transition;
};

class PlainPage : public Book, public testing::WithParamInterface<Turn> {};
class ChapterTitle : public Book, public testing::WithParamInterface<standin::DeviceClass> {};

using enum standin::DeviceClass;

} // namespace

TEST_P(PlainPage, LeavesByItsOwnTransition) {
    openStory(GetParam().page, GetParam().device);
    EXPECT_THAT(trace, Lacks("missing"));
    allowMissing();
    play("mark; press rightButton; await page");
    EXPECT_THAT(trace, Has(GetParam().transition));
}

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
    EXPECT_THAT(trace, HasInOrder("param track 0", "sound *p47_title.mp3 once", "param track 2", "param Pgs 47"));

    play("mark; await page");
    EXPECT_THAT(trace, HasAt("transition fade 6", 4.5));
    EXPECT_EQ(trace.of("param").back(), "track 2");
}

TEST_P(ChapterTitle, MovesOnOnePageOnlyWhenTheReaderTurnsFirst) {
    openStory(47, GetParam());
    play("wait 4; mark; press rightButton; wait 8");
    EXPECT_THAT(trace, HasTimes("page", 1));
}

INSTANTIATE_TEST_SUITE_P(Story, ChapterTitle, testing::Values(Tablet, Phone),
                         [](const auto& test) { return test.param == Phone ? "Phone" : "Tablet"; });
