/*
 * Scrolls a clipped view by moving an inner container, which holds the children. Touches come
 * directly or through a child by way of interceptTouch, and both paths lead to the same press,
 * move and release steps. Drag steps are sampled so that a release can turn them into a drift, or
 * into a spring back when bounce is on and the content is past a limit. A timed scroll is only set
 * up by its call, and update advances it frame by frame. Drags, jumps and timed scrolls all place
 * the container through setInnerContainerPosition, which marks the cached overrun stale and tells
 * the listeners.
 */
#include "Menu/QORScrollView.h"

#include "base/Log.h"
#include "device/Device.h"
#include "loader/ObjectFactory.h"
#include "scene/Screen.h"

#include <cmath>
#include <numeric>

using namespace engine;

namespace {

// The variable exists only so that the registration runs during static initialisation.
const bool registered = registerClass<QORScrollView>("QORScrollView");

// Marks the container among the view's own children. Tag lookups search inside the container, so
// content may use the same tag.
constexpr int innerTag = 1;
constexpr size_t maxSamples = 5;
// While braking, a frame's time is divided by this and the way past the braking point multiplied
// by it: a 0.016 s frame counts as about 0.53 s, and 100 units of overrun become 3.
constexpr float brakingFactor = 0.03f;

std::int64_t milliseconds() {
    return device::now().count();
}

// Maps progress 0..1 to 0..1, fast at first and slow at the end: half the time already gives 1 -
// 0.5^5, about 0.97 of the way.
float quinticEaseOut(float t) {
    return std::pow(t - 1, 5.0f) + 1;
}

} // namespace

QORScrollView::QORScrollView() {
    setTouchEnabled(true);
    setPassesTouchesUp(false);
}

// Has to run before children, sizes or positions are touched, because those methods use the
// container without a null check.
bool QORScrollView::init() {
    setClips(true);
    auto* container = create<Layout>();
    container->setColor(white);
    container->setOpacity(255);
    container->setCascades(true);
    container->setTouchEnabled(false);
    container->setTag(innerTag);
    container->setZ(1);
    // The call is qualified because this class's own addChild forwards to the container, and inner
    // is still null here.
    Layout::addChild(container);
    inner = container;
    return true;
}

// Children

void QORScrollView::addChild(Node* child) {
    inner->addChild(child);
}

void QORScrollView::addChild(Node* child, int z, std::string_view name) {
    // A null child skips only the naming and is still handed on to the container.
    if (child)
        child->setName(name);
    inner->addChild(child, z);
}

void QORScrollView::addChild(Node* child, int z, int tag) {
    if (child)
        child->setTag(tag);
    inner->addChild(child, z);
}

// Lists the content, not the container itself, so callers that walk the children see only what was
// added through this class.
const Node::Children& QORScrollView::children() const {
    return inner->children();
}

void QORScrollView::removeChild(Node* child, Cleanup cleanup) {
    inner->removeChild(child, cleanup);
}

// Looks at direct children only. Of several with the same name the first in the list is returned.
Node* QORScrollView::getChildByName(std::string_view name) const {
    for (Node* child : children())
        if (child->name() == name)
            return child;
    return nullptr;
}

Node* QORScrollView::getChildByTag(int tag) const {
    return inner->findByTag(tag);
}

Layout::Type QORScrollView::layoutType() const {
    return inner->layoutType();
}

void QORScrollView::setLayoutType(Type type) {
    inner->setLayoutType(type);
}

// In a vertical or horizontal layout the container chooses among the content; otherwise the view's
// own layout search decides.
Widget* QORScrollView::findNextFocus(FocusDirection direction, Widget* current) {
    if (layoutType() == Type::Vertical || layoutType() == Type::Horizontal)
        return inner->findNextFocus(direction, current);
    return Layout::findNextFocus(direction, current);
}

// Size and place of the content

void QORScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // Only the top and right limits follow the size; the bottom and left ones are left as they
    // are.
    topBoundary = size().height;
    rightBoundary = size().width;
    const Size content = inner->size();
    // The content may grow here but never shrinks, so it fills the view at least.
    inner->setSize({std::max(content.width, size().width), std::max(content.height, size().height)});
    // Shows the top of the content: a view 300 high with content 1000 high puts the container at y
    // = -700, its top edge at 300.
    setInnerContainerPosition({0, size().height - inner->size().height});
}

void QORScrollView::setInnerContainerSize(Size wanted) {
    Size content = wanted;
    if (content.width < size().width) {
        content.width = size().width;
        log("Inner width <= scrollview width, it will be force sized!");
    }
    if (content.height < size().height) {
        content.height = size().height;
        log("Inner height <= scrollview height, it will be force sized!");
    }
    inner->setSize(content);
    Vec2 position = inner->position();
    // An x of exactly half the view's width, the left limit, survives the resize. Any other x is
    // reset from the anchor, which gives 0 for an anchor at the left.
    if (position.x - size().width / 2 != 0)
        position.x = inner->anchor().x * content.width;
    // If the new height moved the top edge off the view's top, the content goes back to its top,
    // so a resize can lose the vertical scroll position.
    if (position.y + content.height != size().height)
        position.y = size().height - (1 - inner->anchor().y) * content.height;
    setInnerContainerPosition(position);
}

void QORScrollView::setInnerContainerPosition(Vec2 position) {
    // An unchanged position ends here, so it sends neither bounce events nor ContainerMoved.
    if (position == inner->position())
        return;
    inner->setPosition(position);
    // The cached overrun was measured at the old place and must be stale before the sides are
    // tested below.
    outOfBoundaryAmountDirty = true;
    if (bounceEnabled) {
        // Every change of place that leaves the content past a side reports that side, so one long
        // overrun sends its bounce event repeatedly.
        constexpr std::array sides{std::pair{MoveDirection::Top, EventType::BounceTop},
                                   std::pair{MoveDirection::Bottom, EventType::BounceBottom},
                                   std::pair{MoveDirection::Left, EventType::BounceLeft},
                                   std::pair{MoveDirection::Right, EventType::BounceRight}};
        for (const auto& [side, event] : sides)
            if (isOutOfBoundary(side))
                dispatchEvent(event);
    }
    sendContainerMoved();
}

// The result is the correction to add to the position, not the overrun itself. In a view 200 wide,
// x = 130 gives left = 30 and an amount of -30, which leads back to x = 100, the left limit.
Vec2 QORScrollView::getHowMuchOutOfBoundary(Vec2 addition) {
    if (addition == Vec2{} && !outOfBoundaryAmountDirty)
        return outOfBoundaryAmount;
    const float halfWidth = size().width / 2;
    const float left = inner->position().x - halfWidth + addition.x;
    const float right = left + inner->size().width;
    const float bottom = inner->position().y + addition.y;
    const float top = bottom + inner->size().height;
    Vec2 amount;
    if (left > leftBoundary)
        amount.x = leftBoundary - left;
    else if (right < rightBoundary)
        amount.x = rightBoundary - right;
    if (top < topBoundary)
        amount.y = topBoundary - top;
    else if (bottom > bottomBoundary)
        amount.y = bottomBoundary - bottom;
    // Only the answer for the present place is cached; a trial with an addition must not overwrite
    // it.
    if (addition == Vec2{}) {
        outOfBoundaryAmount = amount;
        outOfBoundaryAmountDirty = false;
    }
    return amount;
}

// The signs follow from the correction: content whose top edge hangs below the view's top has to
// move up, so a positive y means Top.
bool QORScrollView::isOutOfBoundary(MoveDirection side) {
    const Vec2 amount = getHowMuchOutOfBoundary();
    switch (side) {
    case MoveDirection::Top:
        return amount.y > 0;
    case MoveDirection::Bottom:
        return amount.y < 0;
    case MoveDirection::Left:
        return amount.x < 0;
    case MoveDirection::Right:
        return amount.x > 0;
    }
    return false;
}

// Vertical and Horizontal each drop the other axis; Both and None let the delta through whole.
Vec2 QORScrollView::flattened(Vec2 delta) const {
    if (scrollDirection == Direction::Vertical)
        delta.x = 0;
    else if (scrollDirection == Direction::Horizontal)
        delta.y = 0;
    return delta;
}

// Callers pass false while a drag or scroll is still under way, so that the spring back does not
// start in the middle of it.
void QORScrollView::moveInnerContainer(Vec2 delta, bool canStartBounceBack) {
    setInnerContainerPosition(inner->position() + flattened(delta));
    if (bounceEnabled && canStartBounceBack)
        startBounceBackIfNeeded();
}

void QORScrollView::scrollChildren(Vec2 delta) {
    Vec2 move = delta * dragMultiplier;
    const Vec2 outside = getHowMuchOutOfBoundary();
    // With bounce on, a drag beyond a limit moves at half speed on that axis.
    if (bounceEnabled) {
        if (outside.x != 0)
            move.x /= 2;
        if (outside.y != 0)
            move.y /= 2;
    } else {
        // With bounce off the step is cut at the limit: for y = -5 and a step of 20 the bottom
        // would reach 15, the correction is -15, and the step becomes 5.
        move += getHowMuchOutOfBoundary(move);
    }

    const float halfWidth = size().width / 2;
    const float left = inner->position().x - halfWidth;
    const float right = left + inner->size().width;
    const float bottom = inner->position().y;
    const float top = bottom + inner->size().height;
    // The edge tests use the place before the move plus the step, so they are settled before any
    // listener runs. A step cut to end exactly at the limit still counts; the next one is cut to 0
    // and sends nothing.
    const bool toBottom = move.y > 0 && bottom + move.y >= bottomBoundary;
    const bool toTop = !toBottom && move.y < 0 && top + move.y <= topBoundary;
    const bool toRight = move.x < 0 && right + move.x <= rightBoundary;
    const bool toLeft = !toRight && move.x > 0 && left + move.x >= leftBoundary;

    moveInnerContainer(move, false);
    if (move != Vec2{})
        dispatchEvent(EventType::Scrolling);
    if (toBottom)
        dispatchEvent(EventType::ScrollToBottom);
    if (toTop)
        dispatchEvent(EventType::ScrollToTop);
    if (toLeft)
        dispatchEvent(EventType::ScrollToLeft);
    if (toRight)
        dispatchEvent(EventType::ScrollToRight);
}

// Touches

bool QORScrollView::onTouchBegan(Touch& touch) {
    const bool hit = Layout::onTouchBegan(touch);
    // While a child's touch is being followed, interceptTouch has done the press already, and a
    // second one would restart the sampling.
    if (!intercepting && hit)
        handlePressLogic(touch);
    return hit;
}

void QORScrollView::onTouchMoved(Touch& touch) {
    Layout::onTouchMoved(touch);
    if (!intercepting)
        handleMoveLogic(touch);
}

void QORScrollView::onTouchEnded(Touch& touch) {
    Layout::onTouchEnded(touch);
    // Reads and clears the flag in one step: a release already handled for a child is not handled
    // twice, and the next gesture starts fresh.
    if (!std::exchange(intercepting, false))
        handleReleaseLogic(touch);
}

void QORScrollView::onTouchCancelled(Touch& touch) {
    Layout::onTouchCancelled(touch);
    if (!std::exchange(intercepting, false))
        handleReleaseLogic(touch);
}

// Follows a touch that landed on a child, so that a drag can begin on top of it. A view with touch
// disabled leaves the matter to Layout.
void QORScrollView::interceptTouch(TouchPhase phase, Widget& sender, Touch& touch) {
    if (!isTouchEnabled())
        return Layout::interceptTouch(phase, sender, touch);
    recordTouch(phase, touch);
    switch (phase) {
    case TouchPhase::Began:
        intercepting = true;
        handlePressLogic(touch);
        break;
    case TouchPhase::Moved: {
        Vec2 travel = touch.location() - sender.touchBeganPosition();
        // Only travel along the scrolling axis counts, so a sideways swipe over a child in a
        // vertical view does not start a scroll.
        if (scrollDirection == Direction::Horizontal)
            travel.y = 0;
        else if (scrollDirection == Direction::Vertical)
            travel.x = 0;
        else if (scrollDirection == Direction::None)
            travel = {};
        const float pixelsPerPoint = Screen::instance().scale();
        // The distance is measured in inches to feel alike on different screens. At 160 dpi the
        // default limit of 0.04375 is 7 pixels, which the finger has to exceed. The lower bound of
        // 1 prevents a division by zero.
        const float inches = std::hypot(travel.x * pixelsPerPoint, travel.y * pixelsPerPoint) /
                             static_cast<float>(std::max(device::dpi(), 1));
        if (inches > childFocusCancelOffsetInches) {
            // Past the limit the gesture counts as a scroll, so the child stops looking pressed.
            sender.dropHighlight();
            handleMoveLogic(touch);
        }
        break;
    }
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
        handleReleaseLogic(touch);
        // If the sender does not swallow its touches, the flag stays set so that the view's own
        // onTouchEnded or onTouchCancelled can skip the second release and clear it.
        if (sender.swallowsTouches())
            intercepting = false;
        break;
    }
}

std::optional<Vec2> QORScrollView::touchStep(const Touch& touch) const {
    // Both ends must lie inside, so the step on which a finger leaves or re-enters the view is
    // dropped and does not move the content.
    if (!hitTest(touch.location()) || !hitTest(touch.previousLocation()))
        return std::nullopt;
    return toLocal(touch.location()) - toLocal(touch.previousLocation());
}

// A press halts a running scroll where it is and forgets the last gesture's samples, which would
// otherwise count towards this one's velocity. The time stamp is the start of the first sample.
void QORScrollView::handlePressLogic(Touch&) {
    autoScroll.on = false;
    touchMovePreviousTimestamp = milliseconds();
    touchMoveDisplacements.clear();
    touchMoveTimeDeltas.clear();
}

void QORScrollView::handleMoveLogic(Touch& touch) {
    if (const auto delta = touchStep(touch)) {
        scrollChildren(*delta);
        gatherTouchMove(*delta);
    }
}

// The two queues are filled and trimmed together, so equal indices belong to the same step.
// Trimming comes before adding, which keeps them at five entries or fewer.
void QORScrollView::gatherTouchMove(Vec2 delta) {
    while (touchMoveDisplacements.size() >= maxSamples) {
        touchMoveDisplacements.pop_front();
        touchMoveTimeDeltas.pop_front();
    }
    const std::int64_t now = milliseconds();
    touchMoveDisplacements.push_back(delta);
    touchMoveTimeDeltas.push_back(static_cast<float>(now - touchMovePreviousTimestamp) / 1000);
    touchMovePreviousTimestamp = now;
}

// The last step counts for the velocity but does not move the content. A spring back takes
// precedence over the drift.
void QORScrollView::handleReleaseLogic(Touch& touch) {
    if (const auto delta = touchStep(touch))
        gatherTouchMove(*delta);
    if (startBounceBackIfNeeded() || !inertiaEnabled)
        return;
    if (const Vec2 velocity = calculateTouchMoveVelocity(); velocity != Vec2{})
        startInertiaScroll(velocity);
}

Vec2 QORScrollView::calculateTouchMoveVelocity() const {
    const float totalTime = std::accumulate(touchMoveTimeDeltas.begin(), touchMoveTimeDeltas.end(), 0.0f);
    // No samples, or samples all within one millisecond, would divide by zero. Half a second or
    // more for at most five steps means a slow or resting finger, which gets no drift.
    if (totalTime == 0 || totalTime >= 0.5f)
        return {};
    const Vec2 distance = std::accumulate(touchMoveDisplacements.begin(), touchMoveDisplacements.end(), Vec2{});
    // Five steps of 10 units at 16 ms each give 50 / 0.08 = 625 units a second.
    return distance * (1 / totalTime);
}

// Automatic scrolling

void QORScrollView::startInertiaScroll(Vec2 velocity) {
    startAttenuatingAutoScroll(velocity * dragInertiaMultiplier, velocity);
}

void QORScrollView::startAttenuatingAutoScroll(Vec2 deltaMove, Vec2 initialVelocity) {
    const float speed = std::hypot(initialVelocity.x, initialVelocity.y);
    // The time is the fourth root of a fifth of the speed: 80 units a second run for 2 s, and
    // 1280, sixteen times as fast, for only 4 s.
    startAutoScroll(deltaMove, std::sqrt(std::sqrt(speed / 5)), true);
}

// Returns true only if a spring back was started, which tells handleReleaseLogic to leave out the
// drift. The overrun is already the exact way back.
bool QORScrollView::startBounceBackIfNeeded() {
    if (!bounceEnabled)
        return false;
    const Vec2 amount = getHowMuchOutOfBoundary();
    if (amount == Vec2{})
        return false;
    startAutoScroll(amount, bounceBackDuration, true);
    return true;
}

void QORScrollView::startAutoScrollToDestination(Vec2 destination, float time, bool attenuated) {
    startAutoScroll(destination - inner->position(), time, attenuated);
}

void QORScrollView::startAutoScroll(Vec2 deltaMove, float time, bool attenuated) {
    // Assigning a whole new state also resets the elapsed time and the braking. The old
    // out-of-boundary flag is read before it is replaced, so a scroll that starts outside, such as
    // a spring back, is known as such and not braked.
    autoScroll = {.on = true,
                  .attenuate = attenuated,
                  .startPosition = inner->position(),
                  .targetDelta = flattened(deltaMove),
                  .totalTime = time,
                  .currentlyOutOfBoundary = autoScroll.currentlyOutOfBoundary || isOutOfBoundary()};
}

void QORScrollView::processAutoScrolling(float dt) {
    float braking = 1;
    if (autoScroll.braking) {
        braking = brakingFactor;
    } else if (isOutOfBoundary()) {
        // Braking begins only when a scroll that was inside crosses a limit. It then lasts until
        // the scroll ends, measured from the place noted here.
        if (!autoScroll.currentlyOutOfBoundary) {
            autoScroll.currentlyOutOfBoundary = true;
            autoScroll.braking = true;
            autoScroll.brakingStartPosition = inner->position();
            braking = brakingFactor;
        }
    } else {
        // Once back inside, a scroll that began outside can be braked at its next crossing.
        autoScroll.currentlyOutOfBoundary = false;
    }

    autoScroll.accumulatedTime += dt / braking;
    // A total time of 0 is complete at once.
    float progress = autoScroll.totalTime > 0 ? std::min(autoScroll.accumulatedTime / autoScroll.totalTime, 1.0f) : 1;
    if (autoScroll.attenuate)
        progress = quinticEaseOut(progress);
    Vec2 position = autoScroll.startPosition + autoScroll.targetDelta * progress;
    bool reachedEnd = progress >= 1;

    if (bounceEnabled) {
        // Without braking the factor is 1 and the position comes out unchanged. With it, a
        // position 100 past the braking point becomes 3 past it.
        position = autoScroll.brakingStartPosition + (position - autoScroll.brakingStartPosition) * braking;
    } else {
        // With bounce off the step is corrected to end at the limit, and touching the limit ends
        // the scroll early.
        const Vec2 outside = getHowMuchOutOfBoundary(position - inner->position());
        position += outside;
        reachedEnd = reachedEnd || outside != Vec2{};
    }
    // Cleared before the move, because the move may start a spring back, or a listener a new
    // scroll, and clearing afterwards would stop it.
    if (reachedEnd)
        autoScroll.on = false;
    moveInnerContainer(position - inner->position(), reachedEnd);
}

// Moves within the call and ends any running scroll. With bounce on, a destination beyond a limit
// is sprung back from.
void QORScrollView::jumpToDestination(Vec2 destination) {
    autoScroll.on = false;
    moveInnerContainer(destination - inner->position(), true);
}

// Logs as well as answers, and the corner methods then do nothing.
bool QORScrollView::lacksBothDirections() const {
    if (scrollDirection == Direction::Both)
        return false;
    log("Scroll direction is not both!");
    return true;
}

void QORScrollView::scrollTo(Vec2 destination, float time, bool attenuated) {
    startAutoScrollToDestination(destination, time, attenuated);
}

// At y = 0 the container's bottom edge meets the view's.
void QORScrollView::scrollToBottom(float time, bool attenuated) {
    scrollTo({inner->position().x, 0}, time, attenuated);
}

void QORScrollView::scrollToTop(float time, bool attenuated) {
    scrollTo({inner->position().x, size().height - inner->size().height}, time, attenuated);
}

// Half the view's width is the left limit, as getHowMuchOutOfBoundary takes that half off x before
// comparing.
void QORScrollView::scrollToLeft(float time, bool attenuated) {
    scrollTo({size().width / 2, inner->position().y}, time, attenuated);
}

void QORScrollView::scrollToRight(float time, bool attenuated) {
    scrollTo({size().width - inner->size().width, inner->position().y}, time, attenuated);
}

void QORScrollView::scrollToTopLeft(float time, bool attenuated) {
    if (!lacksBothDirections())
        scrollTo({0, size().height - inner->size().height}, time, attenuated);
}

void QORScrollView::scrollToTopRight(float time, bool attenuated) {
    if (!lacksBothDirections())
        scrollTo({size().width - inner->size().width, size().height - inner->size().height}, time, attenuated);
}

void QORScrollView::scrollToBottomLeft(float time, bool attenuated) {
    if (!lacksBothDirections())
        scrollTo({0, 0}, time, attenuated);
}

void QORScrollView::scrollToBottomRight(float time, bool attenuated) {
    if (!lacksBothDirections())
        scrollTo({size().width - inner->size().width, 0}, time, attenuated);
}

void QORScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    scrollTo({inner->position().x, (size().height - inner->size().height) * (1 - percent / 100)}, time, attenuated);
}

// A view 200 wide with content 1000 wide turns 25 into x = -25 * 800 / 100 = -200.
void QORScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    scrollTo({-percent * (inner->size().width - size().width) / 100, inner->position().y}, time, attenuated);
}

// In any other direction the call is ignored without a log line, unlike the corner methods.
void QORScrollView::scrollToPercentBothDirection(Vec2 percent, float time, bool attenuated) {
    if (scrollDirection == Direction::Both)
        scrollTo({-percent.x * (inner->size().width - size().width) / 100,
                  (size().height - inner->size().height) * (1 - percent.y / 100)},
                 time, attenuated);
}

void QORScrollView::jumpToBottom() {
    jumpToDestination({inner->position().x, 0});
}

void QORScrollView::jumpToTop() {
    jumpToDestination({inner->position().x, size().height - inner->size().height});
}

void QORScrollView::jumpToLeft() {
    jumpToDestination({0, inner->position().y});
}

void QORScrollView::jumpToRight() {
    jumpToDestination({size().width - inner->size().width, inner->position().y});
}

void QORScrollView::jumpToTopLeft() {
    if (!lacksBothDirections())
        jumpToDestination({0, size().height - inner->size().height});
}

void QORScrollView::jumpToTopRight() {
    if (!lacksBothDirections())
        jumpToDestination({size().width - inner->size().width, size().height - inner->size().height});
}

void QORScrollView::jumpToBottomLeft() {
    if (!lacksBothDirections())
        jumpToDestination({0, 0});
}

void QORScrollView::jumpToBottomRight() {
    if (!lacksBothDirections())
        jumpToDestination({size().width - inner->size().width, 0});
}

// Uses the same formula as scrollToPercentVertical, but arrives within the call.
void QORScrollView::jumpToPercentVertical(float percent) {
    jumpToDestination({inner->position().x, (size().height - inner->size().height) * (1 - percent / 100)});
}

void QORScrollView::jumpToPercentHorizontal(float percent) {
    jumpToDestination({-percent * (inner->size().width - size().width) / 100, inner->position().y});
}

void QORScrollView::jumpToPercentBothDirection(Vec2 percent) {
    if (scrollDirection == Direction::Both)
        jumpToDestination({-percent.x * (inner->size().width - size().width) / 100,
                           (size().height - inner->size().height) * (1 - percent.y / 100)});
}

// Events

void QORScrollView::dispatchEvent(EventType type) {
    // A listener may release the last other reference to the view, so this one keeps it alive
    // until both calls are done.
    const Ref<QORScrollView> holder(this);
    // A copy is called, so a listener may replace or remove itself while it runs. The cast relies
    // on both enums having equal codes from 0 to 8.
    if (const OldStyleListener listener = oldStyleListener)
        listener(*this, static_cast<QORScrollviewEventType>(type));
    if (const EventCallback callback = eventCallback)
        callback(*this, type);
}

// Kept apart from dispatchEvent because the older enum has no code for this event.
void QORScrollView::sendContainerMoved() {
    const Ref<QORScrollView> holder(this);
    if (const EventCallback callback = eventCallback)
        callback(*this, EventType::ContainerMoved);
}

void QORScrollView::onEnter() {
    Layout::onEnter();
    // Timed scrolls advance only in update, so without this they would be switched on but never
    // move.
    scheduleUpdate();
}

void QORScrollView::update(float dt) {
    if (autoScroll.on)
        processAutoScrolling(dt);
}

// Copies

Widget* QORScrollView::createCloneInstance() const {
    return create<QORScrollView>();
}

void QORScrollView::copySpecialProperties(const Widget& model) {
    Layout::copySpecialProperties(model);
    // The cast is unchecked: the model has to be a QORScrollView.
    const auto& view = static_cast<const QORScrollView&>(model);
    setDirection(view.scrollDirection);
    inner->setSize(view.inner->size());
    // Sets the position directly, so copying sends no events; the cached overrun is therefore
    // marked stale by hand at the end.
    inner->setPosition(view.inner->position());
    topBoundary = view.topBoundary;
    bottomBoundary = view.bottomBoundary;
    leftBoundary = view.leftBoundary;
    rightBoundary = view.rightBoundary;
    childFocusCancelOffsetInches = view.childFocusCancelOffsetInches;
    touchMoveDisplacements = view.touchMoveDisplacements;
    touchMoveTimeDeltas = view.touchMoveTimeDeltas;
    touchMovePreviousTimestamp = view.touchMovePreviousTimestamp;
    // A scroll under way in the model goes on in the copy from the same point.
    autoScroll = view.autoScroll;
    setInertiaScrollEnabled(view.inertiaEnabled);
    setBounceEnabled(view.bounceEnabled);
    // The copy reports to copies of the same listeners, with itself as the sender.
    oldStyleListener = view.oldStyleListener;
    eventCallback = view.eventCallback;
    outOfBoundaryAmountDirty = true;
}
