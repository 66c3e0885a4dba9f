#pragma once

#include "ui/Widget.h"

namespace engine {

/// A widget that holds others, anchored at its lower left corner.
///
/// A container with an inner node of its own adds that one through Layout::addChild, and overrides children, addChild
/// and removeChild to lead to it. The inner node still enters, is drawn and is cleaned up.
class Layout : public Widget {
public:
    enum class Type {
        Absolute,  ///< Children stay where they are put.
        Vertical,  ///< Stacked downwards from the top left.
        Horizontal ///< Lined up rightwards from the top left.
    };

    Layout();

    std::string description() const override { return "Layout"; }

    bool clips() const override { return clipping; }
    void setClips(bool clip) { clipping = clip; }

    void setBackground(Color color, std::uint8_t opacity) { background = {color, opacity}; }

    virtual Type layoutType() const { return type; }
    virtual void setLayoutType(Type newType);

    Widget* findNextFocus(FocusDirection direction, Widget* current) override;

    using Widget::addChild;
    void addChild(Node* child) override;
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes) override;

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    /// The layout pass. It runs before the next drawing whenever the layout is dirty, which it then no longer is.
    virtual void doLayout();
    void markLayoutDirty() { dirty = true; }
    /// Runs a pending pass now, for code that needs its result without a drawing.
    void layOutIfDirty();

    void onSizeChanged() override { markLayoutDirty(); }
    void draw(Renderer& renderer, const Transform& toWorld) override;

    Widget* createCloneInstance() const override { return create<Layout>(); }
    void copySpecialProperties(const Widget& model) override;

private:
    struct {
        Color color;
        std::uint8_t opacity = 0;
    } background;

    Type type = Type::Absolute;
    bool clipping = false;
    bool dirty = true;
};

} // namespace engine
