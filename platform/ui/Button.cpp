/*
 * Draws a button as one picture with an optional title on top. The setters fill look, and draw
 * picks from it by the button's state, applying at most one kind of feedback: the disabled
 * picture, dimming, the pressed picture or a zoom.
 */
#include "ui/Button.h"

#include "render/TextureCache.h"
#include "ui/Lettering.h"
#include "ui/Picture.h"

namespace engine {
namespace {

constexpr float pressedZoom = 1.1f;
constexpr std::uint8_t disabledOpacity = 90;

// An empty path gives null, so setting an empty pressed or disabled image removes it and draw
// falls back to its other feedback.
Ref<Texture> load(std::string_view path) {
    return path.empty() ? nullptr : TextureCache::instance().load(path);
}

} // namespace

Button::Button(std::string_view image) {
    setTouchEnabled(true);
    setImage(image);
}

void Button::setImage(std::string_view path) {
    look.normal = load(path);
    // Only the normal image decides the button's size; without one the size is zero.
    setSize(look.normal ? look.normal->size() : Size{});
}

void Button::setPressedImage(std::string_view path) {
    look.pressed = load(path);
}

void Button::setDisabledImage(std::string_view path) {
    look.disabled = load(path);
}

void Button::setTitle(std::string_view title) {
    look.title = title;
    reletter();
}

void Button::setTitleStyle(std::optional<float> fontSize, Color color) {
    look.titleSize = fontSize;
    look.titleColor = color;
    reletter();
}

void Button::reletter() {
    // A title without a font size of its own gets half the button's height: 80 gives 40.
    look.letters = letter(look.title, {.size = look.titleSize.value_or(size().height / 2)});
}

void Button::draw(Renderer& renderer, const Transform& toWorld) {
    Texture* picture = look.normal;
    std::uint8_t alpha = displayedOpacity();
    float zoom = 1;
    // Being disabled is tested first, so a highlighted but disabled button does not look pressed.
    // A disabled picture is drawn without extra dimming.
    if (!isEnabled() && look.disabled)
        picture = look.disabled;
    else if (!isEnabled())
        alpha = modulate(alpha, disabledOpacity);
    else if (isHighlighted() && look.pressed)
        picture = look.pressed;
    else if (isHighlighted() && look.zooms)
        zoom = pressedZoom;

    const auto drawCentered = [&](Texture* texture, Size extent, Color color) {
        // The zoom affects the drawing alone: 100 by 40 is drawn as 110 by 44 around the same
        // centre, while size() stays as it was.
        const Rect box = centeredIn(size(), {extent.width * zoom, extent.height * zoom});
        drawPicture(renderer, texture, box, premultiplied(color, alpha), toWorld);
    };
    drawCentered(picture, size(), displayedColor());
    if (look.letters)
        drawCentered(look.letters, look.letters->size(), modulate(look.titleColor, displayedColor()));
}

} // namespace engine
