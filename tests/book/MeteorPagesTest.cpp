/*
 * Opens story pages 7, 11, 14 and 16 through the Book fixture, plays short scripts of touches and
 * waits, and then checks the trace, the rendered pictures or the particle systems themselves. The
 * parameterised suites run one body over a table of pages, while the single tests follow one
 * interaction each. Nodes are looked up only after openStory, and references taken then stay in
 * use across the scripts that follow.
 */
#include "Views/p14/View_greyfallow_P14_meteor.h"
#include "particles/ParticleSystem.h"
#include "skeleton/Skeleton.h"
#include "support/Book.h"

using engine::ParticleSystem;

namespace {

struct Prewarmed {
    int page;
    // Looked up from the opened page as a ParticleSystem, so it has to name an emitter.
    const char* path;
};

class PrewarmedPage : public Book, public testing::WithParamInterface<Prewarmed> {};

// Depth first, the node itself before its children, in child order. Null means no match in the
// whole subtree; the callers here dereference the result at once, so they count on a match.
template <class T>
T* firstIn(engine::Node& node) {
    if (auto* found = dynamic_cast<T*>(&node))
        return found;
    for (engine::Node* child : node.children())
        if (T* found = firstIn<T>(*child))
            return found;
    return nullptr;
}

/// Wherever the mask has put it: the one emitter within a meteor view.
ParticleSystem* glowIn(engine::Node& view) {
    return firstIn<ParticleSystem>(view);
}

constexpr auto tablet = standin::DeviceClass::Tablet, phone = standin::DeviceClass::Phone;

struct Meteor {
    int page;
    standin::DeviceClass device;
    /// What the page's text invites, after which the glow is looked at again.
    const char* then;
};

class MeteorGlow : public Book, public testing::WithParamInterface<Meteor> {};

/// On screen, around the images of the meteor outside the mask.
engine::Rect meteorBox(const MaskedMeteorView& view) {
    // Direct children only: a skeleton nested deeper, under another child, is not taken for the
    // meteor.
    for (const engine::Node* child : view.children())
        if (const auto* meteor = dynamic_cast<const engine::Skeleton*>(child)) {
            const engine::Rect box = meteor->boundingBox();
            return engine::Rect::between(view.toWorld(box.origin), view.toWorld({box.maxX(), box.maxY()}));
        }
    // Without a box there is nothing to compare the glow with, so the test ends here.
    throw std::runtime_error("The meteor view has no skeleton");
}

} // namespace

// The mask's offsets are fixed numbers in the meteor's space, and on phones it is scaled up too: the page's layout
// has to bring the clipped glow onto the stone, or it shines on whatever lies beside it.
TEST_P(MeteorGlow, ShowsOnlyOnTheMeteor) {
    openStory(GetParam().page, GetParam().device);
    auto& view = *firstIn<MaskedMeteorView>(node("."));
    ParticleSystem& glow = *glowIn(view);
    for (const char* moment : {"wait 2", GetParam().then}) {
        play(moment);
        // Nothing is played between the two pictures, so the glow's visibility is what sets them
        // apart. It is switched on again for the next moment.
        const drive::Picture lit = picture();
        glow.setVisible(false);
        const drive::Picture unlit = picture();
        glow.setVisible(true);

        // Measured anew for each moment, as the script just played may have shrunk or moved the
        // meteor.
        const engine::Rect meteor = meteorBox(view);
        int shown = 0, astray = 0;
        for (int y = 0; y < lit.height(); ++y)
            for (int x = 0; x < lit.width(); ++x) {
                const engine::Rgba a = lit.at(x, y), b = unlit.at(x, y);
                // The three colour differences are summed: 10 + 8 + 5 = 23 is ignored, 8 + 8 + 8 =
                // 24 counts as lit.
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24)
                    continue;
                ++shown;
                // The pixel's centre is tested, so pixel 0 stands at 0.5.
                if (!meteor.contains({x + 0.5f, y + 0.5f}))
                    ++astray;
            }
        // Without this, a glow that shows nowhere would pass, having no pixel astray either.
        EXPECT_GT(shown, 200) << moment;
        EXPECT_EQ(astray, 0) << moment << ": of " << shown << " lit pixels, beside the meteor at " << meteor.minX()
                             << "," << meteor.minY() << " " << meteor.size.width << "x" << meteor.size.height;
    }
}

// The meteorite shrinks at the first touch, the storm's meteor shakes at each.
INSTANTIATE_TEST_SUITE_P(Story, MeteorGlow,
                         testing::Values(Meteor{11, tablet, "tap 100 1000; wait 2"},
                                         Meteor{11, phone, "tap 100 500; wait 2"}, Meteor{14, tablet, "wait 1"},
                                         Meteor{14, phone, "wait 1"}, Meteor{16, tablet, "tap 768 1500; wait 2.5"},
                                         Meteor{16, phone, "tap 320 800; wait 2.5"}),
                         [](const auto& test) {
                             return fmt::format("Page{}On{}", test.param.page,
                                                test.param.device == tablet ? "Tablet" : "Phone");
                         });

TEST_P(PrewarmedPage, IsInFullFlowOnItsFirstFrame) {
    openStory(GetParam().page);
    EXPECT_GT(node<ParticleSystem>(GetParam().path).particles().size(), 10u);
}

// Pages repeat and paths contain slashes, which test names may not, so the index tells the cases
// apart: Page7Line0 and Page7Line1, then Page14Line2.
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

    // The mark leaves the first touch's lines out of the checks below, which are about the second
    // tap alone.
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

    // Taken after the tap that makes no sound, so that the difference below covers only the tap on
    // the globule.
    const drive::Picture before = picture();
    play("tap 1080 520; wait 0.5");
    EXPECT_THAT(trace, HasInOrder("sound *p14_globule.mp3 once", "animation spine_grevel_p14_globule 0 tap_explode"));
    EXPECT_FALSE(glow.isRunning());
    EXPECT_FALSE(node<ParticleSystem>("container/marco/steam_part").isRunning());
    EXPECT_FALSE(node<ParticleSystem>("container/marco/explode_part").particles().empty());
    EXPECT_GT(difference(before, picture()), 0.002);

    // The same spot as the tap that burst the globule, so silence here means that it reacts only
    // once.
    play("mark; wait 1; tap 1080 520");
    EXPECT_THAT(trace, Lacks("sound"));
}
