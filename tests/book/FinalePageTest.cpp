#include "support/Book.h"

namespace {

using enum standin::DeviceClass;

struct Zoom {
    standin::DeviceClass device;
    float scale;
    /// What the credit cards grow to; the seventh grows less on phones.
    float cardScale;
    float seventhCardScale;
};

class FinaleZoom : public Book, public testing::WithParamInterface<Zoom> {};

struct Sponsor {
    const char* language;
    const char* page;
};

class ClosingLinks : public Book, public testing::WithParamInterface<Sponsor> {};

} // namespace

TEST_F(Book, TheFinaleScaresThenRollsTheCreditsAndTurnsByItself) {
    openStory(88);
    play("mark; tap 768 1000; tap 768 1000; await page 100");
    EXPECT_THAT(trace, HasTimes("param Pgs 88.1", 1));
    EXPECT_THAT(trace, HasAt("animation spine_grevel_p88_corley_dead 1 tap once", 0.4));
    EXPECT_THAT(trace, HasAt("vibrate 1.5", 0.4));
    EXPECT_THAT(trace, HasAt("vibrate 0.5", 1.4));
    // Card 1 fades in 7.5 s into the roll, which starts 4.7 s into the finale; its person acts 0.5 s later.
    EXPECT_THAT(trace, HasAt("animation spine_credits_p1_names 0 fadein once", 13.2));
    EXPECT_THAT(trace, HasAt("sound *fx_greyfallow_p88_anime*", 13.7));
    EXPECT_THAT(trace, HasTimes("sound *fx_greyfallow_p88_anime*", 14));
    EXPECT_THAT(trace, HasAt("animation spine_grevel_p88_play 0 start once", 79.7));
    EXPECT_THAT(trace, HasAt("transition fade 4", 83.7));
    EXPECT_EQ(pageClass(), "greyfallow_p89");
}

TEST_F(Book, TheFinaleStartsByItselfAfterWaiting) {
    openStory(88);
    play("wait 52");
    EXPECT_THAT(trace, HasAt("param Pgs 88.1", 51));
}

// The first forward turn is the scare, the next ones wait for the roll, which a turn then cuts short.
TEST_F(Book, TheFinaleTurnsOnlyOnceTheRollHasStarted) {
    openStory(88);
    play("mark; press rightButton; wait 2; press rightButton; wait 2");
    EXPECT_THAT(trace, Has("param Pgs 88.1"));
    EXPECT_THAT(trace, Lacks("transition"));

    play("wait 1; press rightButton; await page");
    EXPECT_THAT(trace, Has("transition turn-forward"));
}

// The roll's own turn must not follow a turn the reader made just before it, and skip a page.
TEST_F(Book, ATurnJustBeforeTheEndOfTheRollIsTheOnlyOne) {
    openStory(88);
    play("tap 768 1000; wait 83.4; mark; press leftButton; wait 3");
    EXPECT_THAT(trace, HasTimes("page", 1));
    EXPECT_EQ(pageClass(), "greyfallow_p87");
}

TEST_P(FinaleZoom, TheScareAndTheCardsGrowToTheDeviceClasssScales) {
    openStory(88, GetParam().device);
    play("wait 10; tap 768 1000; wait 1");
    EXPECT_NEAR(node("background").scale(), GetParam().scale, 0.001);

    play("wait 55");
    EXPECT_NEAR(node("credits/dialog6").scale(), GetParam().cardScale, 0.001);
    EXPECT_NEAR(node("credits/dialog7").scale(), GetParam().seventhCardScale, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Story, FinaleZoom,
                         testing::Values(Zoom{Tablet, 2.0f, 1.8f, 1.8f}, Zoom{Phone, 1.2f, 2.1f, 1.8f}),
                         [](const auto& test) { return test.param.device == Phone ? "Phone" : "Tablet"; });

TEST_P(ClosingLinks, EachSignOpensItsLinkEveryTime) {
    openStory(89, {.language = GetParam().language});
    play("mark; tap 768 1900; tap-node bg/review; wait 0.5; tap-node bg/review; wait 0.5; tap-node bg/subscribe; wait "
         "0.5; tap-node bg/sponsor");
    EXPECT_THAT(trace, HasTimes("url", 4));
    EXPECT_THAT(trace, HasTimes("url *duskfolio*", 2));
    EXPECT_THAT(trace, Has(fmt::format("url *{}", GetParam().page)));
}

INSTANTIATE_TEST_SUITE_P(Story, ClosingLinks,
                         testing::Values(Sponsor{"es", "/es/sponsorship-es/"}, Sponsor{"en", "/en/sponsorship/"}),
                         [](const auto& test) { return std::string(test.param.language); });
