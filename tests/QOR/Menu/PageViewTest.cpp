/*
 * Checks how a view of pages in a row or a column drags, drifts, scrolls to a page and takes pages
 * in or out. Each test moves a finger or calls the view, lets frames pass and reads the pages'
 * positions and the current index. Horizontally a drag moves freely within an edge margin and
 * leaves the index alone; vertically the view settles on a page. Added pages get their place in
 * the layout pass, so a draw comes before positions are read.
 */
#include "Menu/QORPageView.h"
#include "support/Stage.h"

using namespace engine;

namespace {

/// Five pages of 600 x 400 side by side, the view at the origin, on a tablet (edge margin 300).
class Pages : public Stage {
protected:
    Pages() {
        useSampleBook();
        view = add<QORPageView>();
        view->setSize({600, 400});
        for (int i = 0; i < 5; ++i)
            view->addPage(create<Layout>());
        // The layout pass comes with the drawing.
        draw();
    }

    float firstX() const { return view->getPage(0)->position().x; }
    // 3000 at the start, from five pages of 600; it falls together with firstX() as the pages go
    // left.
    float lastRight() const { return view->getPages().back()->boundingBox().maxX(); }

    /// From x 403, a first short step to 400, then `stretch` points over `frames` frames; the lift comes in the
    /// frame of the last move.
    void stretch(float distance, int frames, float y = 200) {
        down({403, y});
        move({400, y});
        for (int i = 1; i <= frames; ++i) {
            step();
            move({400 + distance * static_cast<float>(i) / static_cast<float>(frames), y});
        }
        up();
    }

    QORPageView* view = nullptr;
};

} // namespace

TEST_F(Pages, ADragLeftHoldsTheLastPageTheEdgeMarginInsideTheView) {
    EXPECT_EQ(view->edgeMargin(), 300);
    // Six drags of 560 are 3360 points of finger travel, more than the 2700 that bring the last
    // right edge from 3000 to 300.
    swipe({580, 200}, {20, 200}, 0.2s);
    swipe({580, 200}, {20, 200}, 0.2s);
    swipe({580, 200}, {20, 200}, 0.2s);
    swipe({580, 200}, {20, 200}, 0.2s);
    swipe({580, 200}, {20, 200}, 0.2s);
    swipe({580, 200}, {20, 200}, 0.2s);
    EXPECT_GE(lastRight(), 300 - 0.01);
    EXPECT_EQ(view->getCurPageIndex(), 0);
}

TEST_F(Pages, AFlingTakesItsSpeedFromTheLastSteadyStretchAndLosesFivePercentAFrame) {
    std::vector<std::string> heard;
    view->addEventListenerQORPageView([&](QORPageView&, QORPageViewEventType type) {
        heard.push_back(fmt::format("older {}", static_cast<int>(type)));
    });
    view->addEventListener([&](QORPageView&, QORPageView::EventType type) {
        heard.push_back(fmt::format("newer {}", static_cast<int>(type)));
    });
    stretch(-200, 6);
    // Taken before a frame passes, so that the next difference holds the drift alone: about 45.3
    // points, then 43.1 at 95 percent of the speed.
    const float lifted = firstX();
    step();
    const float first = lifted - firstX();
    EXPECT_NEAR(first, 3400.0f / 60 * 0.8f, 1.0f);
    const float before = firstX();
    step();
    EXPECT_NEAR(before - firstX(), 3230.0f / 60 * 0.8f, 1.0f);
    wait(3s);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_EQ(view->getCurPageIndex(), 0);
    // Once, when the drift has ended: first the older listener, then the newer.
    EXPECT_THAT(heard, testing::ElementsAre("older 0", "newer 0"));
}

TEST_F(Pages, ALiftWithoutTimeOrTravelFlingsNothing) {
    // All three fall in one frame, so there is travel but no time to make a speed of; the tap
    // below does not travel.
    down({403, 200});
    move({400, 200});
    up();
    const float lifted = firstX();
    step(10);
    EXPECT_EQ(firstX(), lifted);

    tap({300, 200});
    step(10);
    EXPECT_EQ(firstX(), lifted);
}

TEST_F(Pages, ScrollingToAPageLandsOnItAndAnIndexOutOfRangeChangesNothing) {
    view->scrollToPage(3);
    wait(1s);
    EXPECT_NEAR(view->getPage(3)->position().x, 0, 0.01);
    EXPECT_EQ(view->getCurPageIndex(), 3);
    view->scrollToPage(7);
    view->scrollToPage(-1);
    EXPECT_EQ(view->getCurPageIndex(), 3);
}

TEST_F(Pages, RemovingTheLastPageDuringAFlingKeepsTheEndsInTheList) {
    stretch(-200, 6);
    step();
    // The drift began while five pages set its end. With three left, the last right edge is that
    // of page 2, and it must still stop at 300.
    view->removePage(view->getPages().back());
    view->removePageAtIndex(3);
    wait(3s);
    EXPECT_EQ(view->getPageCount(), 3);
    EXPECT_GE(lastRight(), 300 - 0.01);
}

TEST_F(Pages, VerticallyHalfTheHeightTurnsToTheNextPageAndLessComesBack) {
    view->removeAllPages();
    view->setDirection(QORPageView::Direction::Vertical);
    for (int i = 0; i < 3; ++i)
        view->addPage(create<Layout>());
    // The detour over 401 makes both calls a real change of size, although the view ends with the
    // size it had.
    view->setSize({600, 401});
    view->setSize({600, 400});
    draw();

    // 90 points are under half of the 400 height, so the page comes back; the 210 further down are
    // over it and turn to page 1.
    swipe({300, 100}, {300, 190}, 0.3s);
    wait(1s);
    EXPECT_EQ(view->getCurPageIndex(), 0);
    EXPECT_NEAR(view->getPage(0)->position().y, 0, 0.01);

    swipe({300, 50}, {300, 260}, 0.3s);
    wait(1s);
    EXPECT_EQ(view->getCurPageIndex(), 1);
    EXPECT_NEAR(view->getPage(1)->position().y, 0, 0.01);

    // At the first page a downward drag moves nothing.
    view->scrollToPage(0);
    wait(1s);
    swipe({300, 300}, {300, 100}, 0.3s);
    EXPECT_NEAR(view->getPage(0)->position().y, 0, 0.01);
}

TEST_F(Pages, ACustomThresholdThatIsNotPositiveIsReportedAndUsed) {
    view->setCustomScrollThreshold(0);
    // The message does not stop the call: the custom threshold is in use afterwards.
    EXPECT_THAT(trace, Has("log Invalid threshold!"));
    EXPECT_TRUE(view->isUsingCustomScrollThreshold());
}

TEST_F(Pages, PagesGoInAtTheirPlaceAndAWidgetWithoutAPageGetsOneOnlyWhenForced) {
    auto* inserted = create<Layout>();
    view->insertPage(inserted, 1);
    // A page already in the list is not put in twice, and an index past the end appends: 5 + 1 + 1
    // makes 7 pages.
    view->insertPage(inserted, 3);
    auto* appended = create<Layout>();
    view->insertPage(appended, 99);
    EXPECT_EQ(view->getPage(1), inserted);
    EXPECT_EQ(view->getPage(6), appended);
    EXPECT_EQ(view->getPageCount(), 7);

    auto* onPage = create<Layout>();
    view->addWidgetToPage(onPage, 2, false);
    EXPECT_EQ(onPage->parent(), view->getPage(2));
    auto* homeless = create<Layout>();
    view->addWidgetToPage(homeless, 20, false);
    EXPECT_EQ(view->getPageCount(), 7);
    // One page is added at the end, as index 7, however far 20 lies beyond it.
    view->addWidgetToPage(homeless, 20, true);
    EXPECT_EQ(homeless->parent(), view->getPage(7));

    view->setCurPageIndex(2);
    // 99 is ignored; page 2 at x 0 then puts page 0 two widths to the left, at -1200.
    view->setCurPageIndex(99);
    draw();
    EXPECT_EQ(view->getCurPageIndex(), 2);
    EXPECT_EQ(view->getPage(2)->position().x, 0);
    EXPECT_EQ(firstX(), -1200);
    EXPECT_EQ(view->getPage(7)->size(), view->size());
}

TEST_F(Pages, ADragRightHoldsTheFirstPageTheEdgeMarginInsideTheView) {
    // 1680 points of travel against a margin of 300, so it is the limit that stops the page.
    for (int drag = 0; drag < 3; ++drag)
        swipe({20, 200}, {580, 200}, 0.2s);
    EXPECT_LE(firstX(), 300 + 0.01);
    EXPECT_GT(firstX(), 0);
    EXPECT_EQ(view->getCurPageIndex(), 0);
}
