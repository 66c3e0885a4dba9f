/*
 * Keeps a label's texture in step with its text and draws it tinted. Changes of text or wrapping
 * area go through reletter, while colour and alpha apply at drawing and need no new letters.
 */
#include "ui/Text.h"

#include "ui/Picture.h"

namespace engine {

Text::Text(std::string_view text, TextStyle textStyle) : style(std::move(textStyle)) {
    setText(text);
}

void Text::setText(std::string_view text) {
    if (text == content)
        return;
    content = text;
    reletter();
}

void Text::setTextColor(Rgba textColor) {
    setColor({textColor.r, textColor.g, textColor.b});
    alpha = textColor.a;
}

void Text::wrapIn(Size area) {
    wraps = true;
    // Calls the base directly: the label's own setSize would lead back here without end.
    Widget::setSize(area);
    reletter();
}

void Text::setSize(Size area) {
    if (wraps && area != size())
        wrapIn(area);
}

void Text::reletter() {
    letters = letter(content, style, wraps ? size().width : 0);
    if (!wraps)
        Widget::setSize(letters ? letters->size() : Size{});
}

void Text::draw(Renderer& renderer, const Transform& toWorld) {
    if (!letters)
        return;
    Rect box = centeredIn(size(), letters->size());
    // Letters 60 wide in a label 100 wide start at 0, 20 or 40 for left, centre and right.
    if (style.alignment != Alignment::Center)
        box.origin.x = style.alignment == Alignment::Left ? 0 : size().width - box.size.width;
    drawPicture(renderer, letters, box, premultiplied(displayedColor(), modulate(alpha, displayedOpacity())), toWorld);
}

void Text::copySpecialProperties(const Widget& model) {
    const auto& label = static_cast<const Text&>(model);
    alpha = label.alpha;
    // clone's earlier setSize had no effect, as the copy did not wrap yet.
    if (label.wraps)
        wrapIn(label.size());
}

} // namespace engine
