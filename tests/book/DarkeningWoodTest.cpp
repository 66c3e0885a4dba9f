/*
 * Walks through page 73, where turns first stir the wood, then bring the dark and only then leave,
 * and checks the trace for the step that each input sets off. Tablet and phone share the forward
 * sequence. A separate test covers touches and the turn back.
 */
#include "support/Book.h"

namespace {

class DarkeningWood : public Book, public testing::WithParamInterface<standin::DeviceClass> {};

} // namespace

TEST_P(DarkeningWood, TakesThreeForwardTurnsAndLeavesOnlyOnceTheDarkHasFallen) {
    openStory(73, GetParam());
    EXPECT_THAT(trace, Has("param iphoneP73 0"));
    // The presses come at 0 and 1 s, both within the first two seconds, so only the stirring may
    // show.
    play("mark; press rightButton; wait 1; press rightButton; wait 1.1");
    EXPECT_THAT(trace, Has("animation spine_grevel_p73_tree_left_big 0 tap once"));
    EXPECT_THAT(trace, Lacks("param Pgs 73.1")) << "turns in the first two seconds do nothing";

    const drive::Picture stirred = picture();
    play("mark; press rightButton; wait 2; press rightButton; wait 3");
    // The 0 asks for the change right at the mark, with the first press.
    EXPECT_THAT(trace, HasAt("param Pgs 73.1", 0));
    EXPECT_THAT(trace, Has("param p73_tap 1"));
    EXPECT_THAT(trace, Lacks("page"));
    EXPECT_THAT(trace, Has("animation spine_grevel_p73_tree_left_big 1 start_light once"));

    play("wait 8");
    // Compares only a strip 300 high across the full width, from y = 1600.
    EXPECT_GT(difference(stirred, picture(), engine::Rect{{0, 1600}, {1536, 300}}), 0.02) << "the dialog is shown";
    play("mark; press rightButton; await page; await rest");
    EXPECT_THAT(trace, HasAt("page *", 0));
    EXPECT_THAT(trace, Has("param p73_tap 0"));
}

INSTANTIATE_TEST_SUITE_P(Story, DarkeningWood,
                         testing::Values(standin::DeviceClass::Tablet, standin::DeviceClass::Phone),
                         [](const auto& test) {
                             return test.param == standin::DeviceClass::Phone ? "Phone" : "Tablet";
                         });

TEST_F(Book, ATouchStirsTheWoodOnceAndABackTurnIsNeverHeldUp) {
    openStory(73);
    play("mark; tap 768 1000; wait 0.5; tap 768 1000; wait 3");
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p73_branches 0 tap once", 1));
    // The forward press has begun the darkening, yet the page still turns back at once.
    play("press rightButton; wait 1; mark; press leftButton; await page; await rest");
    EXPECT_THAT(trace, HasAt("page greyfallow_p72*", 0));
    EXPECT_THAT(trace, Has("param p73_tap 0"));
}
