#pragma once

#include "ui/Lettering.h"
#include "ui/Widget.h"

namespace engine {

/// A label. It takes the size of its text, unless it wraps.
class Text : public Widget {
public:
    explicit Text(std::string_view text = {}, TextStyle style = {});

    std::string description() const override { return "Text"; }

    const std::string& text() const { return content; }
    void setText(std::string_view text);

    /// The node's colour, with an alpha that applies on top of its opacity.
    Rgba textColor() const { return {color().r, color().g, color().b, alpha}; }
    void setTextColor(Rgba textColor);

    /// From now on the label keeps the size it is given, breaks its lines at that width and centres them in the height.
    void wrapIn(Size area);

    /// Does nothing unless the label wraps.
    void setSize(Size area) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

    Widget* createCloneInstance() const override { return create<Text>(content, style); }
    void copySpecialProperties(const Widget& model) override;

private:
    void reletter();

    std::string content;
    TextStyle style;
    std::uint8_t alpha = 255;
    bool wraps = false;
    Ref<Texture> letters;
};

} // namespace engine
