#include "Core/QORManager.h"
#include "support/Book.h"
#include "support/Damage.h"
#include "support/TemporaryFolder.h"

namespace {

using enum standin::DeviceClass;

struct Layout {
    standin::DeviceClass device;
    /// The text the page rests on when the reader comes back from the next page.
    const char* lastText;
    /// The text after the page's own, and the turns that bring it in, take it back and bring it in again, each as
    /// soon as the page lets them.
    const char* secondText;
    const char* forthBackAndForth;
};

class TitlePage : public Book, public testing::WithParamInterface<Layout> {
protected:
    /// The text that the page draws over its scene: its one child without a name.
    static const engine::Node& pageText() {
        const engine::Node* text = nullptr;
        for (const engine::Node* child : node(".").children())
            if (child->name().empty()) {
                EXPECT_EQ(text, nullptr) << "the page has two children without a name";
                text = child;
            }
        if (!text)
            throw std::runtime_error("the page shows no text of its own");
        return *text;
    }
};

std::string name(const testing::TestParamInfo<Layout>& test) {
    return test.param.device == Phone ? "Phone" : "Tablet";
}

} // namespace

TEST_F(Book, TitlePageStepsThroughItsTextsThenLeavesByItsOwnFade) {
    openStory(1);
    play("mark; press rightButton; wait 0.5; press rightButton; press leftButton");
    EXPECT_THAT(trace, Has("animation spine_grevel_p1_backg 0 tap1 once"));
    EXPECT_THAT(trace, Lacks("animation spine_grevel_p1_backg 0 tap2"));
    EXPECT_THAT(trace, Lacks("animation spine_grevel_p1_backg 0 tap1_inverse"));
    play("wait 5.2");
    EXPECT_EQ(node("container/texto_ph").opacity(), 255);

    // The reader's turns after the title step change nothing; the page leaves by itself.
    play("press rightButton; wait 4.5; mark; press rightButton; wait 3; press leftButton; press rightButton");
    play("await page; wait 3");
    EXPECT_THAT(trace, HasInOrder("animation spine_grevel_p1_backg 0 tap3 once", "param Pgs 1.3",
                                  "animation spine_grevel_p1_seaweed 1 tap3 once",
                                  "animation spine_grevel_p1_seaweed2 1 tap3 once"));
    EXPECT_THAT(trace, HasAt("sound *p1_water1.mp3 once", 2));
    EXPECT_THAT(trace, HasAt("sound *p1_water2.mp3 once", 5));
    EXPECT_THAT(trace, HasAt("animation spine_grevel_p83_atrezzo_bank_fish 0 tap once", 4.5));
    EXPECT_THAT(trace, Has("animation spine_grevel_p1_title 0 tap once"));
    EXPECT_THAT(trace, HasTimes("transition", 1));
    EXPECT_THAT(trace, Has("transition fade 4"));
    EXPECT_EQ(pageClass(), "greyfallow_p2");
}

// A step before the title that keys "title" lets the reader on at that event, before its end; the title step's wait
// for its event is no reason to report "title" missing from the steps that do not key it.
TEST_F(Book, TitlePageStepsBeforeTheTitleAlsoAnswerATitleEventThatTheyKey) {
    const TemporaryFolder tree;
    tree.mirror(BOOK_SAMPLE_DIR);
    const std::string backdrop = "Spines/grevel/p1/spine_grevel_p1_backg.json";
    std::string json = bytesOf(std::filesystem::path(BOOK_SAMPLE_DIR) / backdrop);
    const std::string firstStep = R"("tap1":{)";
    ASSERT_NE(json.find(firstStep), std::string::npos);
    json.insert(json.find(firstStep) + firstStep.size(), R"("events":[{"time":0.1,"name":"title"}],)");
    tree.put(backdrop, json);

    openStory(1, {.assets = tree.path()});
    play("mark; press rightButton; wait 0.5; press rightButton; wait 0.5; press rightButton; wait 0.5");
    EXPECT_THAT(trace, HasInOrder("animation spine_grevel_p1_backg 0 tap1 once",
                                  "animation spine_grevel_p1_backg 0 tap2 once"));
    // tap2 keys no "title": it holds the page until its end.
    EXPECT_THAT(trace, Lacks("animation spine_grevel_p1_backg 0 tap3"));
}

TEST_F(Book, TitlePageStepsBackThroughItsTextsAndThenOffThePage) {
    openStory(1);
    play("press rightButton; wait 3; mark; press leftButton; wait 3.2");
    EXPECT_THAT(trace, Has("animation spine_grevel_p1_backg 0 tap1_inverse once"));
    EXPECT_EQ(node("container/texto_ph").opacity(), 0);

    play("mark; press leftButton; await page");
    EXPECT_THAT(trace, Has("transition turn-back"));
    EXPECT_THAT(trace, Lacks("param Pgs 1.3"));
}

// The book refuses turns for a moment after its menu closes: the page must not count that as a step.
TEST_F(Book, TitlePageStaysAtItsFirstStepWhenTheTurnBackIsRefused) {
    openStory(1);
    QORManager::sharedQORManager()->setCanTurnPage(false);
    play("press leftButton; wait 0.5");
    QORManager::sharedQORManager()->setCanTurnPage(true);
    play("mark; press rightButton; wait 0.5");
    EXPECT_THAT(trace, Has("animation spine_grevel_p1_backg 0 tap1 once"));
}

TEST_F(Book, TitlePageOnAPhoneWaitsOnItsFirstTurnWithoutMovingTheBackdrop) {
    openStory(1, phone);
    play("mark; press rightButton; wait 2; press rightButton; wait 0.4");
    EXPECT_THAT(trace, Lacks("animation spine_grevel_p1_backg 0 tap"));
    play("wait 0.4; press rightButton; wait 0.5");
    EXPECT_THAT(trace, Has("animation spine_grevel_p1_backg 0 tap1 once"));
    play("wait 4.2");
    EXPECT_EQ(node("container/texto_21").opacity(), 255);
}

TEST_P(TitlePage, ComingBackFromTheNextPageRestsOnTheLastText) {
    openStory(2, GetParam().device);
    play("mark; press leftButton; await rest; press leftButton; wait 2");
    EXPECT_EQ(pageClass(), GetParam().device == Phone ? "greyfallow_p1_iphone" : "greyfallow_p1");
    EXPECT_THAT(trace, Has("animation spine_grevel_p1_backg 0 start2 once"));
    EXPECT_THAT(trace, Lacks("animation spine_grevel_p1_backg 0 tap2_inverse"));
    EXPECT_EQ(node(std::string("container/") + GetParam().lastText).opacity(), 255);

    play("mark; press rightButton; wait 1");
    EXPECT_THAT(trace, Has("animation spine_grevel_p1_backg 0 tap3 once"));
    EXPECT_THAT(trace, Has("param Pgs 1.3"));
}

// A turn drops the fades still to come of the text it takes away, so that one text alone is left.
TEST_P(TitlePage, QuickTurnsBackAndForthLeaveOneTextShown) {
    openStory(1, GetParam().device);
    play(std::string("mark; ") + GetParam().forthBackAndForth + "; wait 10");
    EXPECT_THAT(trace, HasTimes("log PageIndex usado: 1", 2));
    EXPECT_EQ(node(std::string("container/") + GetParam().secondText).opacity(), 255);
    EXPECT_EQ(pageText().opacity(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Story, TitlePage,
    testing::Values(Layout{Tablet, "texto_ph_2", "texto_ph",
                           "press rightButton; wait 2.5; press leftButton; wait 1.7; press rightButton"},
                    Layout{Phone, "texto_31", "texto_12",
                           "press rightButton; wait 2.7; press leftButton; wait 0.6; press rightButton"}),
    name);

// When the book refuses the page's own fade turn, the reader's next forward turn asks for it again.
TEST_F(Book, TitlePageAsksAgainForItsFadeTurnWhenItWasRefused) {
    openStory(1);
    play("press rightButton; wait 5.2; press rightButton; wait 4.5; press rightButton; wait 4");
    QORManager::sharedQORManager()->setCanTurnPage(false);
    play("wait 3");
    QORManager::sharedQORManager()->setCanTurnPage(true);
    EXPECT_THAT(trace, Lacks("transition fade 4"));

    play("mark; press rightButton; await page 1");
    EXPECT_THAT(trace, Has("transition fade 4"));
}
