/*
 * Checks animated props both on a real page, by comparing pictures, and as views added to a page
 * by hand, by reading the trace.
 */
#include "Views/p81/View_greyfallow_P81_corleyForestTrees.h"
#include "Views/p83/View_greyfallow_P83_stage.h"
#include "support/Book.h"

TEST_F(Book, APropLoopsByItselfAndItsPageHoldsTheTrack) {
    openStory(65);
    EXPECT_THAT(trace, Has("animation spine_grevel_p65_background 0 repose loop"));
    const drive::Picture before = picture();
    play("wait 1");
    // No input came between the two pictures, so the change must come from the page's own
    // animation.
    EXPECT_GT(difference(before, picture()), 0.005);

    play("press rightButton; await page");
    EXPECT_EQ(trace.of("param").back(), "track 2");
}

TEST_F(Book, PropsChooseTheirSkeletonByNodeNameAndSurviveWithoutOne) {
    openStory(3);
    allowMissing();
    const auto place = [](PropView* view, std::string_view name) {
        // The name is set before the view joins the page because the skeleton's file name is built
        // from it: nowhere leads to spine_grevel_p83_nowhere.
        view->setName(name);
        node(".").addChild(view);
        view->setDebugEnabled(true);
    };
    place(engine::create<View_greyfallow_P83_stage>(), "nowhere");
    place(engine::create<View_greyfallow_P81_corleyForestTrees>(), "Tree");
    play("wait 0.1");
    EXPECT_THAT(trace,
                HasInOrder("missing file Spines/grevel/p83/spine_grevel_p83_nowhere.*", "log * has no skeleton"));
}
