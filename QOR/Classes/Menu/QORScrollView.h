#pragma once

#include "ui/Layout.h"

#include <chrono>
#include <deque>

/// The codes of the older listener: those of QORScrollView::EventType up to the bounces, as it never hears of the
/// container moving.
enum class QORScrollviewEventType {
    ScrollToTop = 0,
    ScrollToBottom = 1,
    ScrollToLeft = 2,
    ScrollToRight = 3,
    Scrolling = 4,
    BounceTop = 5,
    BounceBottom = 6,
    BounceLeft = 7,
    BounceRight = 8,
};

/// A clipped window onto an inner container that the finger drags, that drifts on after the finger lifts, springs
/// back from its limits when bounce is on, and can be scrolled to a place by code.
///
/// Horizontally its limits are measured from its centre: the content counts as in place while its left edge is at or
/// left of the middle and its right edge at or right of one and a half widths, so that every point of the content up
/// to one width before its right end can be brought to the middle.
class QORScrollView : public engine::Layout {
public:
    enum class Direction { None = 0, Vertical = 1, Horizontal = 2, Both = 3 };
    enum class MoveDirection { Top = 0, Bottom = 1, Left = 2, Right = 3 };
    enum class EventType {
        ScrollToTop = 0,
        ScrollToBottom = 1,
        ScrollToLeft = 2,
        ScrollToRight = 3,
        Scrolling = 4,
        BounceTop = 5,
        BounceBottom = 6,
        BounceLeft = 7,
        BounceRight = 8,
        ContainerMoved = 9,
    };
    using EventCallback = std::function<void(QORScrollView& sender, EventType type)>;
    using OldStyleListener = std::function<void(QORScrollView& sender, QORScrollviewEventType type)>;

    QORScrollView();

    bool init() override;
    std::string description() const override { return "QORScrollView"; }

    // Children live in the inner container.
    using Layout::addChild;
    void addChild(engine::Node* child) override;
    void addChild(engine::Node* child, int z, std::string_view name);
    void addChild(engine::Node* child, int z, int tag);
    const Children& children() const override;
    void removeChild(engine::Node* child, Cleanup cleanup = Cleanup::Yes) override;
    engine::Node* getChildByName(std::string_view name) const;
    engine::Node* getChildByTag(int tag) const;
    size_t getChildrenCount() const { return children().size(); }
    Type layoutType() const override;
    void setLayoutType(Type type) override;
    engine::Widget* findNextFocus(engine::FocusDirection direction, engine::Widget* current) override;

    engine::Layout* getInnerContainer() const { return inner; }
    /// Never smaller than the view; a smaller size is forced up, with a log line.
    void setInnerContainerSize(engine::Size size);
    engine::Size getInnerContainerSize() const { return inner->size(); }
    void setInnerContainerPosition(engine::Vec2 position);
    engine::Vec2 getInnerContainerPosition() const { return inner->position(); }

    virtual void setDirection(Direction direction) { scrollDirection = direction; }
    Direction getDirection() const { return scrollDirection; }
    void setBounceEnabled(bool enabled) { bounceEnabled = enabled; }
    bool isBounceEnabled() const { return bounceEnabled; }
    void setInertiaScrollEnabled(bool enabled) { inertiaEnabled = enabled; }
    bool isInertiaScrollEnabled() const { return inertiaEnabled; }
    virtual void setDragMultiplier(float multiplier) { dragMultiplier = multiplier; }
    virtual void setDragInertiaMultiplier(float multiplier) { dragInertiaMultiplier = multiplier; }
    virtual void setBounceBackDuration(float seconds) { bounceBackDuration = seconds; }

    /// A newer call replaces a running scroll. A time of 0 arrives in the next frame.
    void startAutoScrollToDestination(engine::Vec2 destination, float time, bool attenuated);
    void jumpToDestination(engine::Vec2 destination);
    bool isAutoScrolling() const { return autoScroll.on; }

    void scrollToBottom(float time, bool attenuated);
    void scrollToTop(float time, bool attenuated);
    /// Puts the content's left edge at the view's centre.
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void scrollToTopLeft(float time, bool attenuated);
    void scrollToTopRight(float time, bool attenuated);
    void scrollToBottomLeft(float time, bool attenuated);
    void scrollToBottomRight(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void scrollToPercentBothDirection(engine::Vec2 percent, float time, bool attenuated);
    virtual void jumpToBottom();
    virtual void jumpToTop();
    virtual void jumpToLeft();
    virtual void jumpToRight();
    virtual void jumpToTopLeft();
    virtual void jumpToTopRight();
    virtual void jumpToBottomLeft();
    virtual void jumpToBottomRight();
    virtual void jumpToPercentVertical(float percent);
    virtual void jumpToPercentHorizontal(float percent);
    virtual void jumpToPercentBothDirection(engine::Vec2 percent);

    void addEventListenerScrollView(OldStyleListener listener) { oldStyleListener = std::move(listener); }
    virtual void addEventListener(EventCallback callback) { eventCallback = std::move(callback); }

    /// How far the content lies beyond its limits, were it moved by `addition`; 0 on an axis within them.
    virtual engine::Vec2 getHowMuchOutOfBoundary(engine::Vec2 addition = {});
    bool isOutOfBoundary() { return getHowMuchOutOfBoundary() != engine::Vec2{}; }
    bool isOutOfBoundary(MoveDirection side);

    void onEnter() override;
    void update(float dt) override;

protected:
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void interceptTouch(engine::TouchPhase phase, engine::Widget& sender, engine::Touch& touch) override;
    void onSizeChanged() override;
    void doLayout() override {}

    engine::Widget* createCloneInstance() const override;
    void copySpecialProperties(const engine::Widget& model) override;

    virtual void moveInnerContainer(engine::Vec2 delta, bool canStartBounceBack);
    virtual void startAttenuatingAutoScroll(engine::Vec2 deltaMove, engine::Vec2 initialVelocity);
    virtual void scrollChildren(engine::Vec2 delta);
    virtual void handlePressLogic(engine::Touch& touch);
    virtual void handleMoveLogic(engine::Touch& touch);
    virtual void handleReleaseLogic(engine::Touch& touch);

private:
    struct AutoScroll {
        bool on = false;
        bool attenuate = true;
        engine::Vec2 startPosition;
        engine::Vec2 targetDelta;
        float totalTime = 0;
        float accumulatedTime = 0;
        bool currentlyOutOfBoundary = false;
        bool braking = false;
        engine::Vec2 brakingStartPosition;
    };

    /// The step in the view's space, or nothing when either end of it lies outside the view.
    std::optional<engine::Vec2> touchStep(const engine::Touch& touch) const;
    void gatherTouchMove(engine::Vec2 delta);
    engine::Vec2 calculateTouchMoveVelocity() const;
    void startInertiaScroll(engine::Vec2 velocity);
    bool startBounceBackIfNeeded();
    void startAutoScroll(engine::Vec2 deltaMove, float time, bool attenuated);
    void processAutoScrolling(float dt);
    engine::Vec2 flattened(engine::Vec2 delta) const;
    void scrollTo(engine::Vec2 destination, float time, bool attenuated);
    bool lacksBothDirections() const;
    void dispatchEvent(EventType type);
    void sendContainerMoved();

    engine::Layout* inner = nullptr;
    Direction scrollDirection = Direction::Horizontal;
    float dragMultiplier = 1.0f;
    float dragInertiaMultiplier = 0.7f;
    float bounceBackDuration = 1.0f;
    float topBoundary = 0, bottomBoundary = 0, leftBoundary = 0, rightBoundary = 0;
    float childFocusCancelOffsetInches = 0.04375f;
    std::deque<engine::Vec2> touchMoveDisplacements;
    std::deque<float> touchMoveTimeDeltas;
    std::int64_t touchMovePreviousTimestamp = 0;
    AutoScroll autoScroll;
    bool inertiaEnabled = true;
    bool bounceEnabled = false;
    engine::Vec2 outOfBoundaryAmount;
    bool outOfBoundaryAmountDirty = true;
    bool intercepting = false;
    OldStyleListener oldStyleListener;
    EventCallback eventCallback;
};
