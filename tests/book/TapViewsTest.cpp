/*
 * Puts tap views on a page of the sample book and checks when they react and which skeleton they
 * load. A small view with a touch zone of its own serves for the timing and re-arming tests, where
 * sounds and animations in the trace tell which taps were accepted. The last test names each real
 * view, adds it to the page and sorts it by whether its skeleton file was reported missing, since
 * the two groups must behave differently afterwards.
 */
#include "Views/TapView.h"
#include "Views/p2/View_greyfallow_P2_background.h"
#include "Views/p2/View_greyfallow_P2_forest.h"
#include "Views/p29/View_greyfallow_P29_jellyfish.h"
#include "Views/p30/View_greyfallow_P30_bigtree.h"
#include "Views/p30/View_greyfallow_P30_repose_tap.h"
#include "Views/p30/View_greyfallow_P30_vermin.h"
#include "Views/p32/View_greyfallow_P32_spider1.h"
#include "Views/p34/View_greyfallow_P34_alienplant_front.h"
#include "Views/p35/View_greyfallow_P35_character.h"
#include "Views/p38/View_grayfallow_P38_beetle.h"
#include "Views/p81/View_greyfallow_P81_chars.h"
#include "Views/p82/View_greyfallow_P82_generic.h"
#include "support/Book.h"

namespace {

/// A tap view on a skeleton that the sample book has, with a "touch" child below and left of its centre.
class Knocker : public TapView {
public:
    // With rearms false the view takes a single tap for as long as it stays on the page; the
    // default lets it answer again after each reaction.
    explicit Knocker(bool rearms = true)
        : TapView({.skeleton = "spine_grevel_p33_window",
                   .sound = "fx_greyfallow_p21_title",
                   .mixes = {{.from = "tap", .to = "repose", .duration = 0.2s}},
                   .hitTest = HitTest::TouchChild,
                   .rearms = rearms}) {}

    bool init() override {
        // With the view at 768, 1000 the zone covers 568 to 768 across and 800 to 1000 up. A tap
        // at 668 900 therefore hits its middle, and one at 868 1000 misses it by 100 points.
        engine::Node* zone = engine::create<engine::Node>();
        zone->setName("touch");
        zone->setSize({200, 200});
        zone->setPosition({-200, -200});
        addChild(zone);
        // The zone is already a child, under the name "touch", when the base class sets itself up.
        return TapView::init();
    }
};

} // namespace

TEST_F(Book, ATapViewAnswersInItsZoneAndOnlyWhenReady) {
    openStory(3);
    Knocker* view = engine::create<Knocker>();
    view->setPosition({768, 1000});
    node(".").addChild(view);

    play("mark; tap 868 1000; wait 0.1");
    EXPECT_THAT(trace, Lacks("sound"));

    // The second tap comes 0.1 seconds after the first, while "tap" still plays, so one sound must
    // be all there is.
    play("tap 668 900; wait 0.1; tap 668 900; wait 0.1");
    EXPECT_THAT(trace, HasTimes("sound", 1));
    // Ready again as "repose" takes over, one mix time before the end of "tap".
    play("wait 0.6; tap 668 900; wait 0.1");
    EXPECT_THAT(trace,
                HasInOrder("animation * 0 tap once", "animation * 0 repose loop", "sound", "animation * 0 tap once"));
}

TEST_F(Book, ATapViewWithoutReArmingReactsOnceAVisit) {
    openStory(3);
    // The taps below lie 2 seconds apart, well beyond the 0.8 seconds after which the re-arming
    // view answers again. A missing second reaction is thus due to the flag and not to an
    // animation still playing.
    Knocker* view = engine::create<Knocker>(false);
    view->setPosition({768, 1000});
    node(".").addChild(view);
    play("mark; tap 668 900; wait 2; tap 668 900; wait 2");
    EXPECT_THAT(trace, HasTimes("animation * 0 tap once", 1));
}

TEST_F(Book, EachTapViewLoadsTheSkeletonOfItsRowAndNodeName) {
    openStory(3);
    allowMissing(); // Some rows take node names that no sample scene holds, so the sample has no such skeleton.
    // One case: the view, the node name it is given, and the skeleton it must then ask for,
    // written as folder and name.
    struct Row {
        engine::Node* view;
        std::string_view node;
        std::string_view skeleton;
    };
    // The node name decides the skeleton: one beetle class loads the beetle of p38 under the name
    // "beetle" and that of p89 under "finVolumenSpine". Elsewhere the name often becomes the
    // ending, as "man2" does in spine_grevel_p82_man2.
    const Row rows[] = {
        {engine::create<View_greyfallow_P30_repose_tap>(), "lantern", "p30/spine_grevel_p30_lantern"},
        {engine::create<View_greyfallow_P30_bigtree>(), "bigtree", "p30/spine_grevel_p30_bigtree"},
        {engine::create<View_greyfallow_P30_vermin>(), "vermin", "p30/spine_grevel_p30_vermin"},
        {engine::create<View_grayfallow_P38_beetle>(), "beetle", "p38/spine_grevel_p38_beetle"},
        {engine::create<View_grayfallow_P38_beetle>(), "finVolumenSpine", "p89/spine_grevel_p89_beetle"},
        {engine::create<View_greyfallow_P29_jellyfish>(), "jellyfish", "p29/spine_grevel_p29_jellyfish"},
        {engine::create<View_greyfallow_P32_spider1>(), "spider1", "p32/spine_grevel_p32_spider1"},
        {engine::create<View_greyfallow_P34_alienplant_front>(), "left", "p34/spine_grevel_p34_alienplant_left"},
        {engine::create<View_greyfallow_P35_character>(), "wenna", "p35/spine_grevel_p35_wenna"},
        {engine::create<View_greyfallow_P2_background>(), "background", "p2/spine_grevel_p2_background"},
        {engine::create<View_greyfallow_P2_forest>(), "forest", "p2/spine_grevel_p2_forest"},
        {engine::create<View_greyfallow_P81_chars>(), "chars", "p81/spine_grevel_p81_chars"},
        {engine::create<View_greyfallow_P82_generic>(), "man2", "p82/spine_grevel_p82_man2"},
    };
    // A view whose page is built finds its skeleton; the others ask for it by the same name.
    std::vector<std::string> absent, present;
    for (const Row& row : rows) {
        // The name has to be set before the view joins the page, because the choice of skeleton
        // depends on it.
        row.view->setName(row.node);
        node(".").addChild(row.view);
        // Animations are traced without the folder, so "p30/spine_grevel_p30_lantern" is cut to
        // "spine_grevel_p30_lantern".
        const std::string name{row.skeleton.substr(row.skeleton.find('/') + 1)};
        // The list is read afresh for each row, after addChild, so that it holds what this view
        // has just asked for. A view that asked for a wrong name would be sorted under present,
        // and would then fail below for want of an animation under the expected name.
        const auto missing = trace.missing();
        const bool found =
            std::ranges::find(missing, fmt::format("file Spines/grevel/{}.json", row.skeleton)) == missing.end();
        (found ? present : absent).push_back(name);
    }
    play("wait 0.1");
    for (const std::string& name : present)
        EXPECT_THAT(trace, Has(fmt::format("animation {} *", name)));
    // Without their skeletons they ignore every touch.
    play("mark; tap 768 1000; wait 0.5");
    // The pattern accepts any track and animation, so a single one started under such a name since
    // the mark fails the test.
    for (const std::string& name : absent)
        EXPECT_THAT(trace, Lacks(fmt::format("animation {} *", name)));
}
