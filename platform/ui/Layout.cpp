/*
 * Arranges children in a column or a row, moves the focus along them, and draws the container with
 * its background and clip. Changes of type, size or children just set a flag. visit settles it
 * before drawing, so several changes between two drawings cost one pass.
 */
#include "ui/Layout.h"

#include "render/Renderer.h"

namespace engine {

Layout::Layout() {
    setAnchor({0, 0});
}

void Layout::setLayoutType(Type newType) {
    type = newType;
    markLayoutDirty();
}

void Layout::addChild(Node* child) {
    markLayoutDirty();
    Widget::addChild(child);
}

void Layout::removeChild(Node* child, Cleanup cleanup) {
    markLayoutDirty();
    Widget::removeChild(child, cleanup);
}

void Layout::layOutIfDirty() {
    if (dirty)
        doLayout();
    // Cleared after the pass, so marks that the pass itself causes do not lead to another one.
    dirty = false;
}

void Layout::doLayout() {
    if (type == Type::Absolute)
        return;
    Vec2 topLeft{0, size().height};
    for (Node* child : children()) {
        const Rect box = child->boundingBox();
        // Shifts the child by the gap between its box's top left corner and the cursor, whatever
        // its anchor. In a vertical layout 100 high, boxes 30 and 20 high get their tops at 100
        // and 70.
        child->setPosition(child->position() + topLeft - Vec2{box.minX(), box.maxY()});
        topLeft += type == Type::Vertical ? Vec2{0, -box.size.height} : Vec2{box.size.width, 0};
    }
}

Widget* Layout::findNextFocus(FocusDirection direction, Widget* current) {
    const bool vertical = direction == FocusDirection::Up || direction == FocusDirection::Down;
    if (type == (vertical ? Type::Vertical : Type::Horizontal)) {
        Children line = children();
        if (direction == FocusDirection::Up || direction == FocusDirection::Left)
            std::ranges::reverse(line);
        bool passed = false;
        for (Node* child : line) {
            // `passed` is tested before it is updated, so the search starts behind `current`. When
            // no enabled widget follows a child, the base call below gives that child back and the
            // focus stays.
            if (auto* widget = dynamic_cast<Widget*>(child); passed && widget && widget->isEnabled())
                return widget;
            passed = passed || child == current;
        }
    }
    return Widget::findNextFocus(direction, current);
}

void Layout::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible())
        return;
    layOutIfDirty();
    const Transform toWorld = parentToWorld * localToParent();
    if (clipping) {
        const auto clip = renderer.clipTo(toWorld.bounds({{}, size()}));
        drawWithChildren(renderer, toWorld);
    } else {
        drawWithChildren(renderer, toWorld);
    }
}

void Layout::draw(Renderer& renderer, const Transform& toWorld) {
    if (const auto alpha = modulate(background.opacity, displayedOpacity()))
        renderer.fillRect({{}, size()}, premultiplied(modulate(background.color, displayedColor()), alpha), toWorld);
}

void Layout::copySpecialProperties(const Widget& model) {
    const auto& layout = static_cast<const Layout&>(model);
    background = layout.background;
    clipping = layout.clipping;
    setLayoutType(layout.layoutType());
}

} // namespace engine
