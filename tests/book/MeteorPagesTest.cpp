#include "Views/p14/View_greyfallow_P14_meteor.h"
#include "particles/ParticleSystem.h"
#include "support/Book.h"

using engine::ParticleSystem;

namespace {

struct Prewarmed {
    int page;
    const char* path;
};

class PrewarmedPage : public Book, public testing::WithParamInterface<Prewarmed> {};

/// Wherever the mask has put it.
const ParticleSystem* glowIn(const engine::Node& node) {
    if (node.name() == "shines")
        return dynamic_cast<const ParticleSystem*>(&node);
    for (const engine::Node* child : node.children())
        if (const ParticleSystem* found = glowIn(*child))
            return found;
    return nullptr;
}

} // namespace

TEST_P(PrewarmedPage, IsInFullFlowOnItsFirstFrame) {
    openStory(GetParam().page);
    EXPECT_GT(node<ParticleSystem>(GetParam().path).particles().size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Story, PrewarmedPage,
                         testing::Values(Prewarmed{7, "background/air"}, Prewarmed{7, "background/dust"},
                                         Prewarmed{14, "container/marco/sparks_part"},
                                         Prewarmed{14, "container/marco/steam_part"}),
                         [](const auto& test) { return fmt::format("Page{}Line{}", test.param.page, test.index); });

TEST_F(Book, TheFirstTouchOfTheMeteoritePageIsHeardOnceAndShrinksTheMeteor) {
    openStory(11);
    play("tap 100 1900");
    EXPECT_THAT(trace, HasTimes("sound *p11_meteorite.mp3 once", 1));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p11_meteor 0 shrink once", 2));

    play("mark; wait 2; tap 768 600; wait 0.5");
    EXPECT_THAT(trace, Lacks("sound"));
    EXPECT_THAT(trace, Lacks("animation * shrink"));
}

TEST_F(Book, TheMeteoriteSoundComesWithASwipeThatTurns) {
    openStory(11);
    play("swipe 1300 1000 200 1000 0.2; await page");
    EXPECT_THAT(trace, HasInOrder("sound *p11_meteorite.mp3 once", "transition turn-forward 1"));
}

TEST_F(Book, TheGlobuleBurstsOnceAndPutsOutTheMeteor) {
    openStory(14);
    const auto& glow = *glowIn(node<View_greyfallow_P14_meteor>("container/marco/meteor"));
    EXPECT_TRUE(glow.isRunning());

    play("tap 400 1500");
    EXPECT_THAT(trace, Lacks("sound"));

    const drive::Picture before = picture();
    play("tap 1080 520; wait 0.5");
    EXPECT_THAT(trace, HasInOrder("sound *p14_globule.mp3 once", "animation spine_grevel_p14_globule 0 tap_explode"));
    EXPECT_FALSE(glow.isRunning());
    EXPECT_FALSE(node<ParticleSystem>("container/marco/steam_part").isRunning());
    EXPECT_FALSE(node<ParticleSystem>("container/marco/explode_part").particles().empty());
    EXPECT_GT(difference(before, picture()), 0.002);

    play("mark; wait 1; tap 1080 520");
    EXPECT_THAT(trace, Lacks("sound"));
}
