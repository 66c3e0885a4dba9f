/*
 * Checks pages 80 and 81 through their node trees, the trace of effects and pictures taken before
 * and after. On page 81 it looks at which parallax layer holds the text and at how the scene
 * settles; on page 80 at the explosion that the first forward turn sets off, and at turns made
 * during and after it.
 */
#include "Widgets/QORParallax2.h"
#include "support/Book.h"

namespace {

struct Holder {
    const char* language;
    const char* holds;
    const char* empty;
};

class FloatingText : public Book, public testing::WithParamInterface<Holder> {
protected:
    // Searches below the parallax's own layer node, so a node of the same name elsewhere on the
    // page cannot be taken for it. The page must be open by then.
    static engine::Node& layer(std::string_view name) {
        return *node<QORParallax2>("parallaxContainer").layerNode->require(name);
    }
};

} // namespace

TEST_P(FloatingText, RidesInTheLanguagesOwnLayer) {
    openStory(81, Opening{.language = GetParam().language});
    EXPECT_EQ(layer(GetParam().holds).children().size(), 1u);
    EXPECT_TRUE(layer(GetParam().empty).children().empty());
    // Wrapped in a string_view because comparing two const char* would compare addresses, not
    // text.
    if (std::string_view(GetParam().language) == "en") {
        EXPECT_EQ(layer("stars_view").children().size(), 101u) << "the field's box and its stars";
    }
}

INSTANTIATE_TEST_SUITE_P(Story, FloatingText,
                         testing::Values(Holder{"en", "text_holder_en", "text_holder"},
                                         Holder{"es", "text_holder", "text_holder_en"}),
                         [](const auto& test) { return std::string(test.param.language); });

TEST_F(Book, TheForestSettlesDownwardUnderItsStars) {
    openStory(81);
    const drive::Picture before = picture();
    play("wait 4");
    EXPECT_NEAR(node("parallaxContainer").position().y, -35, 0.5);
    // The stars twinkle in the sky above the trees.
    EXPECT_GT(difference(before, picture(), engine::Rect{{0, 1300}, {1536, 700}}), 0.001);
}

TEST_F(Book, TheFirstTurnBlowsUpTheForestAndTheNextOneLeavesOnceItHasSettled) {
    openStory(80);
    EXPECT_EQ(node("container/stars_view").children().size(), 51u);
    const drive::Picture before = picture();
    play("mark; press rightButton; wait 1");
    EXPECT_THAT(trace, Lacks("page"));
    EXPECT_THAT(trace, Has("sound *fx_greyfallow_p80_start.mp3 once"));
    // This press comes 1 s after the first and must be swallowed by the explosion. Nothing is
    // marked in between, so the checks below cover both presses and the 6 s since the first.
    play("press rightButton; wait 5");
    EXPECT_THAT(trace, Lacks("page"));
    EXPECT_THAT(trace, HasInOrder("animation spine_grevel_p80_forest 0 explode once", "sound *p80_explosion.mp3 once",
                                  "animation spine_grevel_p80_bush 0 explode once", "torch on", "vibrate 0.5",
                                  "torch off", "sound *p80_explosion2.mp3 once"));
    EXPECT_THAT(trace, HasTimes("torch on", 2));
    EXPECT_GT(difference(before, picture()), 0.2);

    play("mark; press rightButton; await page");
    EXPECT_THAT(trace, Has("transition fade 2"));
    // Whatever the torch did during the turn, its last traced state must be off.
    EXPECT_THAT(trace.of("torch").back(), "off");
}

// The blasts' listeners still hear their skeletons while the page turns away.
TEST_F(Book, ABlastDuringTheTurnBackLightsNoTorchOverThePageBefore) {
    openStory(80);
    // The mark stands after the 2 s wait, so blasts before the turn back do not count; the last
    // second gives a late one time to show.
    play("press rightButton; wait 2; mark; press leftButton; await rest; wait 1");
    EXPECT_THAT(trace, Has("transition turn-back"));
    EXPECT_THAT(trace, Lacks("torch on"));
    EXPECT_THAT(trace, Lacks("vibrate"));
}
