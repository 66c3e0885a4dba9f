/*
 * One scenario follows story page 45 through a short touch, a long hold and the lift, on both
 * devices. The finger stays down across several play calls, so each step depends on the state that
 * the step before it left. Background scale, the tap45 audio parameter and the trace together show
 * whether the scene is calm or in terror.
 */
#include "Core/QORAudioManager.h"
#include "support/Book.h"

namespace {

struct Framing {
    standin::DeviceClass device;
    // Background scales with the finger down and with it lifted. The held one is the smaller on
    // both devices.
    float held, rest;
};

class PigsPage : public Book, public testing::WithParamInterface<Framing> {
protected:
    static float level() { return QORAudioManager::sharedQORAudioManager()->getParameterValue("tap45"); }
};

} // namespace

TEST_P(PigsPage, AHeldFingerZoomsTheSceneIntoTerrorAndTheLiftBringsItBack) {
    const Framing framing = GetParam();
    openStory(45, framing.device);
    // The soft sway never takes the page further than its reach.
    const engine::Node& page = node(".");
    play("wait 1");
    EXPECT_NE(page.position(), engine::Vec2{});
    // The limit grows with the page: a width of 1000 allows 1000 * 0.14 / 35 = 4, plus 0.01 for
    // rounding.
    EXPECT_LE(std::abs(page.position().x), page.size().width * 0.14f / 35 + 0.01f);
    EXPECT_LE(std::abs(page.rotation()), 0.17f + 1e-4f);

    // Lifted before the zoom has finished: the pigs do not act.
    play("mark; down 300 900; wait 0.1; up; wait 0.5");
    EXPECT_THAT(trace, Has("animation *p45_tobrick 0 tap once"));
    EXPECT_THAT(trace, Lacks("animation *p45_pigs 1 tap"));
    EXPECT_FLOAT_EQ(node("background").scale(), framing.rest);

    play("mark; down 300 900; wait 1.2");
    EXPECT_FLOAT_EQ(node("background").scale(), framing.held);
    EXPECT_THAT(trace, HasInOrder("animation *p45_background 1 blue loop", "animation *p45_background 1 blue2 loop",
                                  "animation *p45_pigs 1 tap once"));
    EXPECT_FLOAT_EQ(level(), 1);
    // While held, the sway may tilt the page about twice as far as the 0.17 allowed at rest.
    EXPECT_LE(std::abs(page.rotation()), 0.35f + 1e-4f);

    // The pigs act again every 5 s; after 9 s of holding Porky loses patience, once.
    play("wait 9");
    // No mark was set since the finger went down, so these counts and the 9.0 below cover the
    // whole hold of 1.2 + 9 = 10.2 s.
    EXPECT_THAT(trace, HasTimes("animation *p45_pigs 1 tap once", 4));
    EXPECT_THAT(trace, HasTimes("animation *p45_porky 0 tap once", 1));
    EXPECT_THAT(trace, HasAt("sound *p45_porky*", 9.0));

    play("mark; up 0; wait 1");
    EXPECT_FLOAT_EQ(node("background").scale(), framing.rest);
    EXPECT_THAT(trace, Has("animation *p45_background 1 color loop"));
    EXPECT_THAT(trace, Has("animation *p45_tobrick 0 repose1 loop"));
    // One second after the lift the level has come down from 1 to about a half, not to zero; the
    // tolerance leaves room for a value still on its way.
    EXPECT_NEAR(level(), 0.5f, 0.02f);
    // Six seconds is longer than the 5 s between the pigs' acts, so a repeat that outlived the
    // lift would show up here.
    play("mark; wait 6");
    EXPECT_THAT(trace, Lacks("animation *p45_pigs 1 tap"));
}

INSTANTIATE_TEST_SUITE_P(Story, PigsPage,
                         testing::Values(Framing{standin::DeviceClass::Tablet, 1.1f, 1.8f},
                                         Framing{standin::DeviceClass::Phone, 0.7f, 1.0f}));
