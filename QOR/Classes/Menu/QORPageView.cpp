/*
 * Shows a row or column of equally large pages that follows the finger and glides on after
 * release. Touches, the view's own or those passed up by a child widget, reach handleMoveLogic,
 * which shifts the pages through scrollPages, and then handleReleaseLogic, which sets a direction,
 * distance and speed. The per-frame update uses these up and ends by reporting a turning event.
 * Horizontally a release flings the strip freely, while vertically it settles on a page. Positions
 * come from the layout pass around currentIndex, which is -1 when there are no pages, and that
 * pass also refreshes the end pages that scrolling measures against.
 */
#include "Menu/QORPageView.h"

#include "Core/QORManager.h"
#include "base/Log.h"
#include "device/Device.h"
#include "loader/ObjectFactory.h"

#include <cmath>

using namespace engine;

namespace {

// The variable exists for the effect of initialising it: the class is registered under its name
// without anyone having to call for it.
const bool registered = registerClass<QORPageView>("QORPageView");

std::int32_t clockMilliseconds() {
    return static_cast<std::int32_t>(device::now().count());
}

} // namespace

// How far the strip may be pulled past its first or last page when paging horizontally.
QORPageView::QORPageView() : margin(QORManager::sharedQORManager()->isIpad() ? 300 : 150) {
    setTouchEnabled(true);
}

bool QORPageView::init() {
    // The neighbouring pages lie just outside the view and would otherwise be drawn there.
    setClips(true);
    return true;
}

// Pages

void QORPageView::addPage(Layout* page) {
    // A page already held is ignored, so the list has no duplicates and one removal is enough.
    if (!page || holds(page))
        return;
    // The base class method makes it a child, while the list below keeps the order; both have to
    // be updated together.
    Layout::addChild(page);
    pages.emplace_back(page);
    if (currentIndex == -1)
        currentIndex = 0;
    markLayoutDirty();
}

void QORPageView::insertPage(Layout* page, int index) {
    if (index < 0 || !page || holds(page))
        return;
    // An index past the end appends, so a caller need not know the exact count.
    if (index >= getPageCount())
        return addPage(page);
    pages.insert(pages.begin() + index, Ref<Layout>(page));
    Layout::addChild(page);
    if (currentIndex == -1)
        currentIndex = 0;
    markLayoutDirty();
}

bool QORPageView::holds(const Layout* page) const {
    return std::ranges::find(pages, page, &Ref<Layout>::get) != pages.end();
}

void QORPageView::removePage(Layout* page) {
    if (!page)
        return;
    // Keeps the page alive until the method returns, even if the child list and pages held the
    // last references.
    const Ref<Layout> held(page);
    Layout::removeChild(page);
    std::erase_if(pages, [page](const Ref<Layout>& each) { return each.get() == page; });
    // Removing the last of 3 pages while it is current moves the index from 2 to 1; removing the
    // only page makes it -1.
    if (currentIndex >= getPageCount())
        currentIndex = getPageCount() - 1;
    // The per-frame step reads the end pages before the next layout pass.
    refreshEnds();
    markLayoutDirty();
}

void QORPageView::removePageAtIndex(int index) {
    if (Layout* page = getPage(index))
        removePage(page);
}

void QORPageView::removeAllPages() {
    // Goes through a copy of the list, so a change to pages during a removal cannot upset the
    // loop.
    for (const Ref<Layout>& page : std::vector(pages))
        Layout::removeChild(page);
    pages.clear();
    currentIndex = -1;
    refreshEnds();
}

void QORPageView::addWidgetToPage(Widget* widget, int index, bool force) {
    if (!widget || index < 0)
        return;
    if (Layout* page = getPage(index))
        return page->addChild(widget);
    if (!force)
        return;
    // With force, one page is appended whatever the index: index 7 with 2 pages puts the widget on
    // a new page at index 2, not at 7.
    auto* page = create<Layout>();
    page->setSize(size());
    page->addChild(widget);
    addPage(page);
}

// Null for an index out of range. Other methods use this as their range check.
Layout* QORPageView::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? pages[static_cast<size_t>(index)].get() : nullptr;
}

void QORPageView::setCurPageIndex(int index) {
    if (!getPage(index))
        return;
    currentIndex = index;
    // The pages jump to their places in the next layout pass; scrollToPage is the gliding way.
    markLayoutDirty();
}

void QORPageView::setCustomScrollThreshold(float threshold) {
    if (threshold <= 0)
        log("Invalid threshold!");
    customThreshold = threshold;
    // Keeps handleReleaseLogic from replacing the threshold with half the view's size. The
    // threshold decides vertical releases; horizontal ones go by speed.
    usingCustomThreshold = true;
}

// Layout

void QORPageView::refreshEnds() {
    // These are plain pointers into pages, so they must be renewed when pages are removed, or they
    // would point at pages that are gone.
    firstPage = pages.empty() ? nullptr : pages.front().get();
    lastPage = pages.empty() ? nullptr : pages.back().get();
}

void QORPageView::doLayout() {
    if (pages.empty())
        currentIndex = -1;
    else if (currentIndex >= getPageCount())
        currentIndex = getPageCount() - 1;
    for (int i = 0; i < getPageCount(); ++i) {
        // The current page sits at 0. With a width of 1024 and index 1 current, three pages lie at
        // -1024, 0 and 1024. In a column later pages get a negative y and so lie below.
        const auto offset = static_cast<float>(i - currentIndex);
        pages[static_cast<size_t>(i)]->setPosition(
            pageDirection == Direction::Horizontal ? Vec2{offset * size().width, 0} : Vec2{0, -offset * size().height});
    }
    for (const Ref<Layout>& page : pages)
        page->setSize(size());
    refreshEnds();
}

void QORPageView::onSizeChanged() {
    Layout::onSizeChanged();
    // The far edge along the paging direction, so for a column it holds the height.
    rightBoundary = pageDirection == Direction::Horizontal ? size().width : size().height;
}

void QORPageView::movePages(Vec2 offset) {
    for (const Ref<Layout>& page : pages)
        page->setPosition(page->position() + offset);
}

// Moves the pages by the offset, or just up to the limit, in which case it returns false. The
// limit tested depends on the finger's last direction, not on the offset's sign, and this holds
// during a glide too.
bool QORPageView::scrollPages(Vec2 offset) {
    if (pages.empty() || !firstPage || !lastPage)
        return false;
    const Rect first = firstPage->boundingBox();
    const Rect last = lastPage->boundingBox();
    switch (touchMoveDirection) {
    case Left:
        // With a right edge at 1024 and a margin of 300, the last page may end no further left
        // than 724. If it ends at 740 and the offset is -30, the pages move by -16 instead.
        if (last.maxX() + offset.x + margin <= rightBoundary) {
            movePages({rightBoundary - last.maxX() - margin, 0});
            return false;
        }
        break;
    case Right:
        if (first.minX() + offset.x - margin >= leftBoundary) {
            movePages({leftBoundary - first.minX() + margin, 0});
            return false;
        }
        break;
    case Up:
        // Vertically there is no margin: the end page stops flush with the edge.
        if (last.minY() + offset.y >= leftBoundary) {
            movePages({0, leftBoundary - last.minY()});
            return false;
        }
        break;
    case Down:
        if (first.maxY() + offset.y <= rightBoundary) {
            movePages({0, rightBoundary - first.maxY()});
            return false;
        }
        break;
    default:
        break;
    }
    movePages(offset);
    return true;
}

void QORPageView::scrollToPage(int index) {
    Layout* page = getPage(index);
    if (!page)
        return;
    currentIndex = index;
    const bool across = pageDirection == Direction::Horizontal;
    // The distance that brings the page to 0. A page at x 1024 gives -1024, direction Left and a
    // speed of 1024 / 0.2 = 5120. Left and Up go with a negative distance, Right and Down with a
    // positive one, and update counts on that pairing.
    autoScrollDistance = across ? -page->position().x : -page->position().y;
    if (across)
        autoScrollDirection = autoScrollDistance > 0 ? Right : Left;
    else
        autoScrollDirection = autoScrollDistance > 0 ? Down : Up;
    autoScrollSpeed = std::abs(autoScrollDistance) / 0.2f;
    autoScrolling = true;
}

// Touches

bool QORPageView::onTouchBegan(Touch& touch) {
    const bool hit = Layout::onTouchBegan(touch);
    // A touch stops a running glide, so the pages stay under the finger.
    autoScrolling = false;
    return hit;
}

void QORPageView::onTouchMoved(Touch& touch) {
    Layout::onTouchMoved(touch);
    // While a child passes its touches up, interceptTouch moves the pages; doing it here as well
    // would move them twice.
    if (!intercepting)
        handleMoveLogic(touch);
}

void QORPageView::onTouchEnded(Touch& touch) {
    Layout::onTouchEnded(touch);
    finishTouch(touch);
}

void QORPageView::onTouchCancelled(Touch& touch) {
    Layout::onTouchCancelled(touch);
    finishTouch(touch);
}

void QORPageView::finishTouch(Touch& touch) {
    // Reads and clears the flag in one go: a release that interceptTouch has dealt with is skipped
    // once, and the next touch starts clean.
    if (!std::exchange(intercepting, false))
        handleReleaseLogic(touch);
}

void QORPageView::interceptTouch(TouchPhase phase, Widget& sender, Touch& touch) {
    if (!isTouchEnabled())
        return Layout::interceptTouch(phase, sender, touch);
    recordTouch(phase, touch);
    switch (phase) {
    case TouchPhase::Began:
        intercepting = true;
        break;
    case TouchPhase::Moved: {
        const Vec2 travel = touch.location() - sender.touchBeganPosition();
        const float distance = std::abs(pageDirection == Direction::Horizontal ? travel.x : travel.y);
        // Below this distance the touch still counts as a press on the child. Beyond it the child
        // loses its highlight and the pages begin to follow.
        if (distance > childFocusCancelOffset) {
            sender.dropHighlight();
            handleMoveLogic(touch);
        }
        break;
    }
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
        handleReleaseLogic(touch);
        // A swallowed touch does not reach this view's own end handler, so the flag is cleared
        // here. Otherwise finishTouch clears it and needs it set until then.
        if (sender.swallowsTouches())
            intercepting = false;
        break;
    }
}

void QORPageView::handleMoveLogic(Touch& touch) {
    Vec2 delta = touch.location() - touch.previousLocation();
    const bool turned = (delta.x > 0 && startDeltaX < 0) || (delta.x < 0 && startDeltaX > 0);
    // The fling is measured from the last quick stretch in one direction. A reversal or a move of
    // less than 3 starts the measurement again, so a finger that pauses before lifting gives
    // little speed. A start of 0 means nothing is recorded.
    if (gestureStartX == 0 || turned || (delta.x > -3 && delta.x < 3)) {
        startDeltaX = delta.x;
        gestureStartX = touch.location().x;
        gestureStartTime = clockMilliseconds();
    }
    if (pageDirection == Direction::Horizontal) {
        if (delta.x < 0)
            touchMoveDirection = Left;
        else if (delta.x > 0)
            touchMoveDirection = Right;
        // Movement across the paging direction is dropped.
        delta.y = 0;
    } else {
        delta.x = 0;
        if (delta.y > 0)
            touchMoveDirection = Up;
        else if (delta.y < 0)
            touchMoveDirection = Down;
    }
    scrollPages(delta);
}

void QORPageView::handleReleaseLogic(Touch& touch) {
    Layout* current = getPage(currentIndex);
    if (pages.empty() || !current)
        return;
    const bool across = pageDirection == Direction::Horizontal;
    const float offset = across ? current->position().x : current->position().y;
    float threshold = customThreshold;
    if (!usingCustomThreshold) {
        threshold = (across ? size().width : size().height) / 2;
        customThreshold = threshold;
    }

    if (across) {
        const std::int32_t elapsed = clockMilliseconds() - gestureStartTime;
        const double dx = touch.location().x - gestureStartX;
        // Nothing recorded, no travel or no time: no fling.
        const bool measured = gestureStartX != 0 && dx != 0 && elapsed > 0;
        // Travelling 200 in 400 ms gives 200 / 400 * 1700 = 850 for the speed, and half of that,
        // 425, for the distance.
        const double velocity = measured ? dx / elapsed * 1700 : 0;
        gestureStartX = 0;
        autoScrollSpeed = static_cast<float>(std::abs(velocity));
        autoScrollDistance = autoScrollSpeed / 2;
        if (dx > 0) {
            autoScrollDirection = Right;
        } else if (dx < 0) {
            autoScrollDirection = Left;
            autoScrollDistance = -autoScrollDistance;
        }
        // Set even at speed 0: the next update then finds nothing left to do, ends the glide and
        // sends the turning event.
        autoScrolling = true;
        return;
    }

    // For a column: with a height of 768 and no custom threshold, moving the page up by 384 or
    // more goes to the next one and down by as much to the previous one. Anything less glides back
    // to the current page.
    if (offset >= threshold) {
        if (currentIndex + 1 < getPageCount())
            scrollToPage(currentIndex + 1);
        else
            scrollPages({0, offset});
    } else if (offset <= -threshold) {
        if (currentIndex > 0)
            scrollToPage(currentIndex - 1);
        else
            scrollPages({0, offset});
    } else {
        scrollToPage(currentIndex);
    }
}

// Per frame

void QORPageView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void QORPageView::update(float dt) {
    if (!autoScrolling)
        return;
    const auto step = static_cast<float>(static_cast<double>(autoScrollSpeed) * dt * 0.8);
    // While braking, the step is governed by the code further down and not by the speed.
    if (!braking)
        currentStep = step;
    // A glide ends when its distance is used up or when the speed has decayed to 1, whichever
    // comes first.
    if (autoScrollSpeed > 1)
        autoScrollSpeed = static_cast<float>(autoScrollSpeed - static_cast<double>(autoScrollSpeed) * 0.05);
    else
        autoScrolling = false;

    float sign = 1;
    // When the distance runs out, the last frame moves by what was left of it, so that a scroll to a page lands on
    // it exactly.
    float remainder = 0;
    if (autoScrollDirection == Left || autoScrollDirection == Up) {
        sign = -1;
        if (autoScrollDistance + step >= 0) {
            // Taken with its sign, so it can serve directly as the last offset.
            remainder = std::exchange(autoScrollDistance, 0.0f);
            autoScrolling = false;
        } else {
            autoScrollDistance += step;
        }
    } else if (autoScrollDistance - step <= 0) {
        remainder = std::exchange(autoScrollDistance, 0.0f);
        autoScrolling = false;
    } else {
        autoScrollDistance -= step;
    }

    const bool across = pageDirection == Direction::Horizontal;
    if (!autoScrolling) {
        // A strip being braked past its end is not pushed on by the rest of the fling's distance.
        if (!braking && remainder != 0)
            scrollPages(across ? Vec2{remainder, 0} : Vec2{0, remainder});
        pageTurningEvent();
        return;
    }
    if (!across) {
        scrollPages({0, currentStep * sign});
        return;
    }
    if (!firstPage || !lastPage)
        return;
    // Equals -margin when the last page is flush with the right edge and 0 at the limit of the
    // pull. With an edge at 1024 and a margin of 300, a last page ending at 924 gives -200, so it
    // is past the end. overStart mirrors this, from margin down to 0.
    const float overEnd = rightBoundary - lastPage->boundingBox().maxX() - margin;
    const float overStart = leftBoundary - firstPage->boundingBox().minX() + margin;
    if (overEnd > -margin) {
        braking = true;
        // The step shrinks by 0.5 a frame and turns negative, so the strip slows down, stops and
        // comes back. At the limit it is sent back at 10 a frame straight away.
        currentStep = overEnd >= 0 ? -10 : currentStep - 0.5f;
    } else if (overStart < margin) {
        braking = true;
        currentStep = overStart <= 0 ? -10 : currentStep - 0.5f;
    } else if (braking) {
        braking = false;
        // Back within its ends: with no speed left, the next update finishes the glide.
        autoScrollSpeed = 0;
    }
    // A zero offset is enough, because scrollPages corrects the position itself. After a drag to
    // the left, a last page ending at 700 where 724 is the limit is moved by 24.
    if (overEnd > 0 || overStart < 0)
        scrollPages({0, 0});
    else
        scrollPages({currentStep * sign, 0});
}

void QORPageView::pageTurningEvent() {
    // A listener may remove this view; the reference keeps it alive until both calls are done.
    const Ref<QORPageView> holder(this);
    // Both listeners are called through copies, so either may replace itself during the call.
    if (const OldStyleListener listener = oldStyleListener)
        listener(*this, QORPageViewEventType::Turning);
    if (const EventCallback callback = eventCallback)
        callback(*this, EventType::Turning);
}

// Copies

Widget* QORPageView::createCloneInstance() const {
    // Gives the cloning code an object of this class, so the casts in the two copy methods below
    // hold.
    return create<QORPageView>();
}

// Copies settings and listeners. The pages follow in copyClonedChildren, and the margin comes from
// the constructor.
void QORPageView::copySpecialProperties(const Widget& model) {
    Layout::copySpecialProperties(model);
    const auto& view = static_cast<const QORPageView&>(model);
    eventCallback = view.eventCallback;
    oldStyleListener = view.oldStyleListener;
    usingCustomThreshold = view.usingCustomThreshold;
    customThreshold = view.customThreshold;
    pageDirection = view.pageDirection;
}

void QORPageView::copyClonedChildren(const Widget& model) {
    // Clones go through addPage, so they enter both the child list and pages, and the first one
    // becomes current.
    for (const Ref<Layout>& page : static_cast<const QORPageView&>(model).pages)
        addPage(static_cast<Layout*>(page->clone()));
}
