/*
 * Moves a strip of content by calls and by fingers and checks where it comes to rest. Jumps place
 * the content at once, scrolls with no time act in the next frame, and timed ones run over
 * several. Fingers drag the content within limits that differ from the edges the jumps go to, and
 * a touch on a child is either a tap for the child or a drag of the strip. Two kinds of listener
 * record the events along the way.
 */
#include "Menu/QORScrollView.h"
#include "support/Stage.h"
#include "ui/Button.h"

using namespace engine;

namespace {

/// A strip 400 x 200 at (100, 100) over content 1000 wide, as the menu lays out its thumbnails.
class Strip : public Stage {
protected:
    Strip() {
        view = add<QORScrollView>();
        view->setPosition({100, 100});
        view->setSize({400, 200});
        view->setInnerContainerSize({1000, 200});
        // The newer listener stores the event types and the older one bare numbers, so a test can
        // compare the two sequences.
        view->addEventListener([this](QORScrollView&, QORScrollView::EventType type) { events.push_back(type); });
        view->addEventListenerScrollView(
            [this](QORScrollView&, QORScrollviewEventType type) { olderEvents.push_back(static_cast<int>(type)); });
    }

    float x() const { return view->getInnerContainerPosition().x; }

    QORScrollView* view = nullptr;
    std::vector<QORScrollView::EventType> events;
    std::vector<int> olderEvents;
};

} // namespace

// The view's middle is at 200. x 200 puts the content's left edge there, and x -400 puts point 600
// there, which is one view width of 400 before the end at 1000.
TEST_F(Strip, TheContentStaysInPlaceWhileEveryPointUpToOneWidthFromItsEndCanReachTheMiddle) {
    struct Case {
        float x;
        float outside;
    };
    // The result is the way back to the limit: -1 from 201, and 1 from -401.
    for (const auto [at, outside] : {Case{200, 0}, Case{201, -1}, Case{-400, 0}, Case{-401, 1}, Case{0, 0}}) {
        view->setInnerContainerPosition({at, 0});
        EXPECT_EQ(view->getHowMuchOutOfBoundary().x, outside) << at;
    }
}

TEST_F(Strip, ScrollingToTheLeftPutsTheContentsLeftEdgeAtTheMiddleInTheNextFrame) {
    view->jumpToDestination({-300, 0});
    view->scrollToLeft(0, true);
    step();
    EXPECT_EQ(x(), 200);
    EXPECT_FALSE(view->isAutoScrolling());

    // A scroll to the left ends at the limit of 200, but the jump puts the content's edge on the
    // view's edge, at 0.
    view->jumpToLeft();
    EXPECT_EQ(x(), 0);
    // A corner needs both directions and the strip has one, so the call is logged and 30 frames
    // move nothing.
    view->scrollToTopLeft(1, true);
    EXPECT_THAT(trace, Has("log Scroll direction is not both!"));
    step(30);
    EXPECT_EQ(x(), 0);
}

TEST_F(Strip, AnAnimatedScrollArrivesInItsTimeAndANewerOneReplacesIt) {
    view->startAutoScrollToDestination({-200, 0}, 1, false);
    wait(0.5s);
    // Half of the way to -200 in half of the time; the tolerance is a little more than the 3.3
    // points of one frame at 60 a second.
    EXPECT_NEAR(x(), -100, 4);
    view->startAutoScrollToDestination({100, 0}, 0.5f, true);
    wait(0.55s);
    EXPECT_NEAR(x(), 100, 0.01);
    EXPECT_FALSE(view->isAutoScrolling());
}

TEST_F(Strip, WithoutBounceADragStopsAtTheLimitAndSaysSo) {
    // 50 points remain to the limit of 200, so the drag of 150 must be cut short.
    view->jumpToDestination({150, 0});
    swipe({300, 200}, {450, 200}, 0.3s);
    EXPECT_EQ(x(), 200);
    EXPECT_THAT(events, testing::Contains(QORScrollView::EventType::ScrollToLeft));
    EXPECT_THAT(events, testing::Contains(QORScrollView::EventType::ContainerMoved));
    // The older listener hears the same codes, without the container's moves.
    std::vector<int> heard;
    for (const QORScrollView::EventType type : events)
        if (type != QORScrollView::EventType::ContainerMoved)
            heard.push_back(static_cast<int>(type));
    EXPECT_EQ(olderEvents, heard);
}

TEST_F(Strip, WithBounceADragBeyondTheLimitGoesAtHalfSpeedAndSpringsBack) {
    view->setBounceEnabled(true);
    // Starts on the limit itself, so the drag ends at 200 + 10 + 9 x 5 = 255.
    view->jumpToDestination({200, 0});
    down({200, 200});
    for (int i = 1; i <= 10; ++i) {
        move({200 + 10.0f * static_cast<float>(i), 200});
        step();
    }
    // The first step starts in place and goes whole; the nine beyond the limit go half.
    EXPECT_NEAR(x(), 255, 0.01);
    EXPECT_THAT(events, testing::Contains(QORScrollView::EventType::BounceLeft));
    up();
    wait(1.1s);
    EXPECT_NEAR(x(), 200, 0.5);
}

TEST_F(Strip, AFlickDriftsOnAfterTheFingerLiftsButADragThatCameToRestDoesNot) {
    swipe({450, 200}, {250, 200}, 0.1s);
    const float lifted = x();
    EXPECT_TRUE(view->isAutoScrolling());
    wait(1.5s);
    EXPECT_LT(x(), lifted - 50);

    view->jumpToDestination({0, 0});
    down({300, 200});
    for (int i = 1; i <= 6; ++i) {
        move({300 - 10.0f * static_cast<float>(i), 200});
        // The pause after the last move leaves the finger at rest when it lifts, so no speed is
        // left over; six steps of 10 give -60.
        wait(0.15s);
    }
    up();
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_EQ(x(), -60);
}

TEST_F(Strip, AShortTouchOnAChildIsATapAndALongerOneScrollsInstead) {
    writePng("thumb.png", 100, 150, {200, 200, 200});
    auto* holder = create<Layout>();
    holder->setPosition({200, 100});
    auto* thumb = create<Button>("thumb.png");
    holder->addChild(thumb);
    view->addChild(holder);
    std::vector<TouchPhase> heard;
    thumb->setTouchCallback([&](Widget&, TouchPhase phase) { heard.push_back(phase); });
    const Vec2 on = centerOf(*thumb);

    down(on);
    step();
    // 8 points stay within what a tap allows, so the content does not move.
    move(on + Vec2{8, 0});
    step();
    up();
    EXPECT_THAT(heard, testing::Contains(TouchPhase::Ended));
    EXPECT_EQ(x(), 0);

    heard.clear();
    swipe(on, on - Vec2{60, 0}, 0.5s);
    // The view takes the touch over: the child hears Cancelled in place of Ended, so this scroll
    // does not count as a press.
    EXPECT_THAT(heard, testing::Not(testing::Contains(TouchPhase::Ended)));
    EXPECT_THAT(heard, testing::Contains(TouchPhase::Cancelled));
    EXPECT_LT(x(), -30);
}

TEST_F(Strip, EveryJumpLandsOnItsPlaceAndEveryScrollStopsAtTheLimits) {
    view->setDirection(QORScrollView::Direction::Both);
    view->setInnerContainerSize({1000, 600});
    using Move = std::function<void(QORScrollView&)>;
    // The content is 600 wider and 400 higher than the view, and y -400 shows its top. Jumps go
    // edge to edge, x 0 or -600; scrolls stop at the limits, x 200 or -400, except that the left
    // corners stop at 0. Percentages run over the jump range from the left and from the top: 25
    // percent down is -400 + 100 = -300, and 50 percent across is -300.
    const struct {
        Move move;
        Vec2 jumped;
        Move scroll;
        Vec2 scrolled;
    } cases[] = {
        {&QORScrollView::jumpToBottom, {-100, 0}, [](auto& v) { v.scrollToBottom(0, false); }, {-100, 0}},
        {&QORScrollView::jumpToTop, {-100, -400}, [](auto& v) { v.scrollToTop(0, false); }, {-100, -400}},
        {&QORScrollView::jumpToLeft, {0, -200}, [](auto& v) { v.scrollToLeft(0, false); }, {200, -200}},
        {&QORScrollView::jumpToRight, {-600, -200}, [](auto& v) { v.scrollToRight(0, false); }, {-400, -200}},
        {&QORScrollView::jumpToTopLeft, {0, -400}, [](auto& v) { v.scrollToTopLeft(0, false); }, {0, -400}},
        {&QORScrollView::jumpToTopRight, {-600, -400}, [](auto& v) { v.scrollToTopRight(0, false); }, {-400, -400}},
        {&QORScrollView::jumpToBottomLeft, {0, 0}, [](auto& v) { v.scrollToBottomLeft(0, false); }, {0, 0}},
        {&QORScrollView::jumpToBottomRight, {-600, 0}, [](auto& v) { v.scrollToBottomRight(0, false); }, {-400, 0}},
        {[](auto& v) { v.jumpToPercentVertical(25); },
         {-100, -300},
         [](auto& v) { v.scrollToPercentVertical(25, 0, false); },
         {-100, -300}},
        {[](auto& v) { v.jumpToPercentHorizontal(50); },
         {-300, -200},
         [](auto& v) { v.scrollToPercentHorizontal(50, 0, false); },
         {-300, -200}},
        {[](auto& v) {
             v.jumpToPercentBothDirection({25, 75});
         },
         {-150, -100},
         [](auto& v) {
             v.scrollToPercentBothDirection({25, 75}, 0, false);
         },
         {-150, -100}},
    };
    for (const auto& each : cases) {
        // Each case starts from the same point, so an axis that the call should leave alone shows
        // its -100 or -200 unchanged.
        view->jumpToDestination({-100, -200});
        each.move(*view);
        EXPECT_EQ(view->getInnerContainerPosition(), each.jumped)
            << fmt::format("to {} {}", each.jumped.x, each.jumped.y);
        view->jumpToDestination({-100, -200});
        each.scroll(*view);
        step();
        EXPECT_EQ(view->getInnerContainerPosition(), each.scrolled)
            << fmt::format("towards {} {}", each.jumped.x, each.jumped.y);
    }

    // The corners need both directions.
    view->jumpToDestination({-100, -200});
    view->setDirection(QORScrollView::Direction::Horizontal);
    // With one direction neither call moves anything, not even along x.
    view->jumpToBottomRight();
    view->scrollToPercentBothDirection({25, 75}, 0, false);
    step();
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{-100, -200}));
}

TEST_F(Strip, ChildrenAndTheirLayoutLiveInTheInnerContainer) {
    auto* named = create<Node>();
    auto* tagged = create<Node>();
    view->addChild(named, 2, "named");
    view->addChild(tagged, 1, 7);
    // The view passes children on to its inner container and still finds them by name and tag.
    EXPECT_EQ(named->parent(), view->getInnerContainer());
    EXPECT_EQ(view->getChildByName("named"), named);
    EXPECT_EQ(view->getChildByTag(7), tagged);
    EXPECT_EQ(view->getChildrenCount(), 2u);

    view->setLayoutType(Layout::Type::Vertical);
    EXPECT_EQ(view->getInnerContainer()->layoutType(), Layout::Type::Vertical);
    view->removeChild(named);
    EXPECT_EQ(view->getChildByName("named"), nullptr);

    // Never smaller than the view.
    view->setInnerContainerSize({100, 50});
    EXPECT_EQ(view->getInnerContainerSize(), (Size{400, 200}));
    EXPECT_THAT(trace, Has("log Inner width <= scrollview width, it will be force sized!"));
}
