/*
 * Gives nodes touch handling, a way to pass the focus on, and cloning. A touch is accepted if it
 * hits the rectangle and no ancestor hides, disables or clips it away. Its phases then go to the
 * parent widget's interceptTouch first and to the widget's own callback second. `press` carries
 * the state between the phases and decides whether the end counts as a release or a cancellation.
 */
#include "ui/Widget.h"

namespace engine {

Widget::Widget() {
    setAnchor({0.5f, 0.5f});
}

void Widget::setTouchEnabled(bool touchable) {
    if (touchable == isTouchEnabled())
        return;
    if (!touchable) {
        // The member is null before stopListening runs, so isTouchEnabled already says no. A touch
        // under way loses its highlight without a report to the callback.
        stopListening(std::exchange(listener, nullptr));
        dropHighlight();
        return;
    }
    listener = listen({.began = [this](Touch& touch) { return onTouchBegan(touch); },
                       .moved = [this](Touch& touch) { onTouchMoved(touch); },
                       .ended = [this](Touch& touch) { onTouchEnded(touch); },
                       .cancelled = [this](Touch& touch) { onTouchCancelled(touch); },
                       .swallows = swallows});
}

void Widget::setSwallowsTouches(bool swallow) {
    swallows = swallow;
    // A listener holds its own copy of the flag, taken when it was made.
    if (listener)
        listener->handlers.swallows = swallow;
}

void Widget::setSize(Size newSize) {
    if (newSize == size())
        return;
    Node::setSize(newSize);
    onSizeChanged();
}

void Widget::onExit() {
    dropHighlight();
    Node::onExit();
}

bool Widget::hitTest(Vec2 point) const {
    // Without the size checks, an empty widget could still be hit on its edge.
    return size().width > 0 && size().height > 0 && Rect{{}, size()}.contains(toLocal(point));
}

bool Widget::isReachableAt(Vec2 point) const {
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->isVisible())
            return false;
        const auto* widget = dynamic_cast<const Widget*>(node);
        // Starts with the widget itself, so its own `enabled` counts too. A child that sticks out
        // of a clipping container can't be touched there.
        if (widget && (!widget->enabled || (widget->clips() && !widget->hitTest(point))))
            return false;
    }
    return true;
}

bool Widget::onTouchBegan(Touch& touch) {
    if (!hitTest(touch.location()) || !isReachableAt(touch.location()))
        return false;
    press = Press::Inside;
    recordTouch(TouchPhase::Began, touch);
    passUp(TouchPhase::Began, *this, touch);
    report(TouchPhase::Began);
    return true;
}

void Widget::onTouchMoved(Touch& touch) {
    // None must stay None: a dropped highlight does not come back when the finger returns, whereas
    // Outside can turn into Inside again.
    if (press != Press::None)
        press = hitTest(touch.location()) ? Press::Inside : Press::Outside;
    passUp(TouchPhase::Moved, *this, touch);
    report(TouchPhase::Moved);
}

void Widget::onTouchEnded(Touch& touch) {
    finishTouch(TouchPhase::Ended, touch);
}

void Widget::onTouchCancelled(Touch& touch) {
    finishTouch(TouchPhase::Cancelled, touch);
}

void Widget::finishTouch(TouchPhase phase, Touch& touch) {
    // The container goes first, because its interceptTouch may drop the highlight, and that must
    // turn the release into a cancellation. The highlight is read before it is dropped, and
    // dropped before the callback runs. A finger that last moved outside therefore ends as
    // Cancelled.
    passUp(phase, *this, touch);
    const bool releasedOnIt = isHighlighted();
    dropHighlight();
    report(releasedOnIt ? phase : TouchPhase::Cancelled);
}

void Widget::interceptTouch(TouchPhase phase, Widget& sender, Touch& touch) {
    passUp(phase, sender, touch);
}

void Widget::passUp(TouchPhase phase, Widget& sender, Touch& touch) {
    if (Widget* container = parentWidget(); container && passesUp)
        container->interceptTouch(phase, sender, touch);
}

void Widget::recordTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began)
        touchBegan = touch.location();
}

void Widget::report(TouchPhase phase) {
    // A callback may replace itself, so a copy of it is called.
    if (const TouchCallback callback = touchCallback)
        callback(*this, phase);
}

Widget* Widget::findNextFocus(FocusDirection direction, Widget* current) {
    Widget* container = parentWidget();
    // Asks the container only when the search starts from this widget. If it starts from a child,
    // the answer is that child, which ends the climb after one level.
    Widget* next = container && current == this ? container->findNextFocus(direction, this) : nullptr;
    return next ? next : current;
}

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    copy->setName(name());
    copy->setTag(tag());
    copy->setPosition(position());
    copy->setAnchor(anchor());
    copy->setSize(size());
    copy->setScale(scaleXY());
    copy->setRotation(rotation());
    copy->setZ(z());
    copy->setVisible(isVisible());
    copy->setOpacity(opacity());
    copy->setColor(color());
    copy->setTouchEnabled(isTouchEnabled());
    copy->setSwallowsTouches(swallows);
    copy->enabled = enabled;
    copy->passesUp = passesUp;
    copy->touchCallback = touchCallback;
    // Runs after the common properties, so a subclass can rely on the size and callback set above,
    // and before the children are added.
    copy->copySpecialProperties(*this);
    copy->copyClonedChildren(*this);
    return copy;
}

void Widget::copyClonedChildren(const Widget& model) {
    // Child nodes that are not widgets are left out. addChild is virtual, so a container may lead
    // the copies to an inner node.
    for (const Node* child : model.children())
        if (const auto* widget = dynamic_cast<const Widget*>(child))
            addChild(widget->clone());
}

} // namespace engine
