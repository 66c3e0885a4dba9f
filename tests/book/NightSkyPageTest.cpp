#include "support/Book.h"

namespace {

const char* forwardSwipe = "swipe 1300 1000 200 1000 0.3";
const char* ratRuns = "animation spine_grevel_p34_plants_rat 0 rat_move once";

} // namespace

// The swipe's own touch is the first of the visit, so the turn is held back once and the rat runs instead.
TEST_F(Book, TheNightSkyHoldsBackAnEarlyTurnAndSendsTheRat) {
    openStory(34);
    play(fmt::format("mark; {}; wait 0.5", forwardSwipe));
    EXPECT_THAT(trace, Lacks("page"));
    EXPECT_THAT(trace, HasInOrder("vibrate 0.5", "sound *fx_greyfallow_p34_tap.mp3 once", ratRuns));

    play("mark; tap 200 1500; tap 200 1500; wait 0.5");
    EXPECT_THAT(trace, Lacks(ratRuns));
    play(fmt::format("mark; {}; await page", forwardSwipe));
    EXPECT_THAT(trace, Has("page greyfallow_p35"));
}

TEST_F(Book, AfterTwoTapsTheThirdTouchSendsTheRatAndTheTurnGoesThrough) {
    openStory(34);
    play("tap 200 1500; wait 0.2; tap 200 1500; wait 0.2");
    EXPECT_THAT(trace, Lacks(ratRuns));
    play(fmt::format("mark; {}; await page", forwardSwipe));
    EXPECT_THAT(trace, HasInOrder(ratRuns, "page greyfallow_p35"));
}

// Some 370 star skeletons, and still few draw calls.
TEST_F(Book, TheNightSkyCallsWithInsectsAndAnOwlUnderItsManyStars) {
    openStory(34);
    // Sampled along the way too: the insects in flight must not split the batches either.
    play("draw on; wait 1.8; stats; wait 1.8; stats; wait 1.8; stats; wait 1.8; stats");
    EXPECT_THAT(trace, HasAt("sound *fx_greyfallow_p34_bugs.mp3 once", 3));
    EXPECT_THAT(trace, HasAt("sound *fx_greyfallow_p34_owl.mp3 once", 7));

    int stars = 0;
    for (const char* field : {"background/stars_view", "background/stars_view_0"})
        stars += static_cast<int>(node(field).children().size()) - 1;
    EXPECT_EQ(stars, 368);
    for (const std::string& stats : trace.of("stats"))
        EXPECT_LE(std::stoi(stats.substr(stats.find("draw-calls=") + 11)), 40) << stats;
}

TEST_F(Book, OnAPhoneTheNightSkyTextSitsOnItsPlaceholder) {
    openStory(34, phone);
    const auto& text = node("background/textPH").children();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.front()->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(text.front()->anchor(), (engine::Vec2{0.5f, 0.5f}));
}

// The diving insect comes in from beyond an edge of the screen, dwindles into a point of its zone, fades out at the
// end and is parked off stage, visible again, for its next dive.
TEST_F(Book, TheDivingInsectEndsInItsZoneFadedOutAndIsParkedVisible) {
    openStory(34);
    const engine::Node& diver = node("background/bug03");
    const engine::Node& zone = node("background/frontSpawn");
    const auto isParked = [&] { return diver.position().x == -10000; };
    ASSERT_TRUE(isParked());
    ASSERT_TRUE(waitUntil([&] { return !isParked(); }, 20s)) << "it dives every 9 to 17 s";
    EXPECT_TRUE(diver.position().x < 0 || diver.position().x > 1536) << diver.position().x;

    engine::Vec2 last;
    int faintest = 255;
    ASSERT_TRUE(waitUntil(
        [&] {
            if (isParked())
                return true;
            last = diver.position();
            faintest = std::min(faintest, int(diver.opacity()));
            return false;
        },
        5s));
    const engine::Rect area{zone.position(), zone.size()};
    EXPECT_TRUE(area.contains(last)) << last.x << ", " << last.y;
    EXPECT_LT(faintest, 40);
    EXPECT_EQ(diver.opacity(), 255);
}
