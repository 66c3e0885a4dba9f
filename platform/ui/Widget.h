#pragma once

#include "scene/Node.h"

#include <functional>

namespace engine {

enum class FocusDirection { Left, Right, Up, Down };

/// A node that can take the touches that start on it. Anchored at its centre; touch is off until it is enabled.
class Widget : public Node {
public:
    /// Hears Ended only for a release while highlighted; any other end of the touch is Cancelled.
    using TouchCallback = std::function<void(Widget& sender, TouchPhase phase)>;

    Widget();

    virtual std::string description() const { return "Widget"; }

    void setTouchCallback(TouchCallback callback) { touchCallback = std::move(callback); }

    bool isTouchEnabled() const { return listener != nullptr; }
    void setTouchEnabled(bool touchable);

    /// A disabled widget, and the widgets inside it, let touches pass.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool enable) { enabled = enable; }

    bool swallowsTouches() const { return swallows; }
    void setSwallowsTouches(bool swallow);

    /// Whether the parent widget's interceptTouch hears this widget's touches. It does by default.
    void setPassesTouchesUp(bool pass) { passesUp = pass; }

    /// While a finger that started on it is over it.
    bool isHighlighted() const { return press == Press::Inside; }
    /// For the rest of the touch, which therefore ends as cancelled.
    void dropHighlight() { press = Press::None; }

    /// In world space.
    Vec2 touchBeganPosition() const { return touchBegan; }

    /// Whether a world point lies in the widget's rectangle.
    bool hitTest(Vec2 point) const;

    /// The widget that follows `current` in that direction; `current` itself when there is none.
    virtual Widget* findNextFocus(FocusDirection direction, Widget* current);

    /// A parentless copy, with copies of the child widgets.
    Widget* clone() const;

    /// A change calls onSizeChanged.
    void setSize(Size size) override;
    void onExit() override;

protected:
    /// Returns whether the touch hit the widget.
    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchMoved(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    virtual void onTouchCancelled(Touch& touch);

    /// Hears each phase of a touch on a widget inside this one, before that widget's callback does, and whether or not
    /// this one takes touches. The base hands it on to the parent widget.
    virtual void interceptTouch(TouchPhase phase, Widget& sender, Touch& touch);

    /// Keeps the location at which a touch began, for touchBeganPosition; the other phases leave it. For overrides of
    /// interceptTouch that track the touches of the widgets inside.
    void recordTouch(TouchPhase phase, const Touch& touch);

    virtual void onSizeChanged() {}
    /// Whether what lies outside the rectangle is cut away, for the eye and for the finger.
    virtual bool clips() const { return false; }

    virtual Widget* createCloneInstance() const { return create<Widget>(); }
    /// `model` is of this widget's own class. The callbacks have been copied already.
    virtual void copySpecialProperties(const Widget& /*model*/) {}
    virtual void copyClonedChildren(const Widget& model);

    Widget* parentWidget() const { return dynamic_cast<Widget*>(parent()); }

private:
    enum class Press { None, Inside, Outside };

    bool isReachableAt(Vec2 point) const;
    void passUp(TouchPhase phase, Widget& sender, Touch& touch);
    void report(TouchPhase phase);
    void finishTouch(TouchPhase phase, Touch& touch);

    TouchCallback touchCallback;
    TouchListener* listener = nullptr;
    bool enabled = true;
    bool swallows = true;
    bool passesUp = true;
    Press press = Press::None;

    Vec2 touchBegan;
};

} // namespace engine
