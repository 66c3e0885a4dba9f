#pragma once

#include "ui/Layout.h"

/// The code of the older listener.
enum class QORPageViewEventType { Turning = 0 };

/// Pages the size of the view, side by side or stacked from the top. Across, it is a free inertial scroller that may
/// overrun either end by an edge margin and never snaps; down, it pages to the next or previous page once the current
/// one has moved by a threshold.
class QORPageView : public engine::Layout {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };
    enum class EventType { Turning = 0 };
    using EventCallback = std::function<void(QORPageView& sender, EventType type)>;
    using OldStyleListener = std::function<void(QORPageView& sender, QORPageViewEventType type)>;

    QORPageView();

    bool init() override;
    std::string description() const override { return "QORPageView"; }

    void addPage(engine::Layout* page);
    void insertPage(engine::Layout* page, int index);
    void removePage(engine::Layout* page);
    void removePageAtIndex(int index);
    void removeAllPages();
    /// With `force`, an index without a page gives the widget a new page of its own.
    void addWidgetToPage(engine::Widget* widget, int index, bool force);

    int getPageCount() const { return static_cast<int>(pages.size()); }
    const std::vector<engine::Ref<engine::Layout>>& getPages() const { return pages; }
    /// Null out of range.
    engine::Layout* getPage(int index) const;
    int getCurPageIndex() const { return currentIndex; }
    /// Without animation.
    void setCurPageIndex(int index);
    void scrollToPage(int index);

    void setDirection(Direction direction) { pageDirection = direction; }
    Direction getDirection() const { return pageDirection; }

    /// A threshold that is not positive is reported, and used anyway.
    void setCustomScrollThreshold(float threshold);
    float getCustomScrollThreshold() const { return customThreshold; }
    void setUsingCustomScrollThreshold(bool using_) { usingCustomThreshold = using_; }
    bool isUsingCustomScrollThreshold() const { return usingCustomThreshold; }

    void addEventListenerQORPageView(OldStyleListener listener) { oldStyleListener = std::move(listener); }
    void addEventListener(EventCallback callback) { eventCallback = std::move(callback); }

    bool isAutoScrolling() const { return autoScrolling; }
    float edgeMargin() const { return margin; }

    void onEnter() override;
    void update(float dt) override;

    Type layoutType() const override { return Type::Absolute; }
    void setLayoutType(Type) override {}

protected:
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void interceptTouch(engine::TouchPhase phase, engine::Widget& sender, engine::Touch& touch) override;
    void onSizeChanged() override;
    void doLayout() override;

    engine::Widget* createCloneInstance() const override;
    void copySpecialProperties(const engine::Widget& model) override;
    void copyClonedChildren(const engine::Widget& model) override;

    /// Returns whether the offset was applied as it was.
    virtual bool scrollPages(engine::Vec2 offset);
    virtual void handleMoveLogic(engine::Touch& touch);
    virtual void handleReleaseLogic(engine::Touch& touch);

private:
    enum Way { Left = 0, Right = 1, Up = 2, Down = 3 };

    bool holds(const engine::Layout* page) const;
    void movePages(engine::Vec2 offset);
    void refreshEnds();
    void pageTurningEvent();
    void finishTouch(engine::Touch& touch);

    double gestureStartX = 0;
    float startDeltaX = 0;
    std::int32_t gestureStartTime = 0;
    bool autoScrolling = false;
    bool braking = false;
    float currentStep = 0;
    float margin;
    float autoScrollDistance = 0;
    float autoScrollSpeed = 0;
    int autoScrollDirection = Left;
    Direction pageDirection = Direction::Horizontal;
    int currentIndex = -1;
    std::vector<engine::Ref<engine::Layout>> pages;
    int touchMoveDirection = Left;
    engine::Layout* firstPage = nullptr;
    engine::Layout* lastPage = nullptr;
    float leftBoundary = 0;
    float rightBoundary = 0;
    float customThreshold = 0;
    bool usingCustomThreshold = false;
    float childFocusCancelOffset = 5.0f;
    bool intercepting = false;
    OldStyleListener oldStyleListener;
    EventCallback eventCallback;
};
