/*
 * Derives the visible area, scale and viewport from the stored sizes at each call, so a changed
 * size takes effect at once.
 */
#include "scene/Screen.h"

namespace engine {
namespace {

float scaleToFit(Size inner, Size outer) {
    return std::min(outer.width / inner.width, outer.height / inner.height);
}

} // namespace

Screen& Screen::instance() {
    static Screen screen;
    return screen;
}

void Screen::setDesignResolution(Size points, Policy policy) {
    design = points;
    fit = policy;
}

Size Screen::visibleSize() const {
    if (design && fit == Policy::FixedWidth)
        return {design->width, std::ceil(frame.height * design->width / frame.width)};
    return design.value_or(frame);
}

float Screen::scale() const {
    return scaleToFit(visibleSize(), frame);
}

Rect Screen::viewport() const {
    const Size visible = visibleSize();
    const Size outer = surfaceSize();
    const float factor = scaleToFit(visible, outer);
    const Size size{std::round(visible.width * factor), std::round(visible.height * factor)};
    return {{std::floor((outer.width - size.width) / 2), std::floor((outer.height - size.height) / 2)}, size};
}

Vec2 Screen::toDesign(Vec2 surfacePixel) const {
    const Rect view = viewport();
    // Flips y before subtracting the viewport's origin, as that counts from the bottom left. A
    // touch on a bar gives a point outside the visible area.
    const Vec2 inView = Vec2{surfacePixel.x, surfaceSize().height - surfacePixel.y} - view.origin;
    return inView * Vec2{visibleSize().width / view.size.width, visibleSize().height / view.size.height};
}

} // namespace engine
