/*
 * Paints parsed shapes one over another, so their order in the art is their stacking order. The
 * render functions settle a box and a density, then hand the shapes in turn to paint(), which
 * draws flat opaque ones directly and gives the rest a sheet of their own. That sheet is cut to
 * the ink that measure() found in a trial drawing, so a shape must draw the same outline each time
 * or lose its edges.
 */
#include "art/Art.h"

#include "art/Grown.h"
#include "art/Path.h"

#include <algorithm>
#include <cmath>

namespace sample {
namespace {

// Rounds outward to whole points: x 0.3 with width 1.5 becomes 0 to 2.
Box whole(Box box) {
    const double left = std::floor(box.x), bottom = std::floor(box.y);
    return {left, bottom, std::ceil(box.x + box.width) - left, std::ceil(box.y + box.height) - bottom};
}

Box measure(const Shape& shape, const Style& style, bool bleed) {
    // With null extents the recording is unbounded and holds no pixels, so ink of any size is
    // measured in full.
    const Surface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr), cairo_surface_destroy);
    shape.draw(Pen(cairo_create(recording.get()), cairo_destroy).get(), style, bleed);
    Box box;
    cairo_recording_surface_ink_extents(recording.get(), &box.x, &box.y, &box.width, &box.height);
    return box;
}

double shadowRadius(const Shape& shape) {
    return shape.flat ? 0 : std::clamp(std::min(shape.size.x, shape.size.y) / 40, 3.0, 11.0);
}

void paint(const Picture& target, double density, const Shape& shape, const Style& style, bool bleed) {
    const Pen pen = target.pen();
    if (shape.flat && shape.alpha == 1)
        return shape.draw(pen.get(), style, bleed);

    // A shape just outside the target can still throw a shadow into it. At the largest radius, 11,
    // that reaches 2.5 * 11 + 0.3 * 11 = 30.8 points, within the 40 kept here.
    const Box ink = measure(shape, style, bleed), visible = whole(ink.clipped(target.box().grown(40)));
    if (visible.empty())
        return;
    const Picture sheet(visible, density);
    const Pen sheetPen = sheet.pen();
    shape.draw(sheetPen.get(), style, bleed);
    if (!shape.flat) {
        // This operator limits the shading to what the shape has already painted. The gradient
        // spans the full ink, not the cut sheet, so cutting does not shift it.
        cairo_set_operator(sheetPen.get(), CAIRO_OPERATOR_ATOP);
        useLinearGradient(sheetPen.get(), {0, ink.y + ink.height}, {0, ink.y},
                          {{0, style.color("light"), 0.08}, {0.4, shape.main, 0}, {1, style.color("dark"), 0.2}});
        cairo_paint(sheetPen.get());

        const double radius = shadowRadius(shape);
        Color{0.01, 0.01, 0.04}.use(pen.get(), 0.42 * shape.alpha);
        // Shadow and lit edge go on the target before the sheet, which then covers all but their
        // rims.
        sheet.blurred(radius).maskOn(pen.get(), {radius * 0.3, -radius * 0.3});
        // The cut edge catches the light, which parts dark shapes from dark ones behind them.
        style.color("light").use(pen.get(), 0.22 * shape.alpha * shape.alpha);
        sheet.maskOn(pen.get(), {-1, 2});
    }
    sheet.paintOn(pen.get(), shape.alpha);
}

} // namespace

Box measureArt(const Json& art, const Style& style) {
    Box box;
    for (const Shape& shape : parseArt(art, style))
        box = box.united(measure(shape, style, false));
    return box;
}

Picture renderArt(const Json& art, const Style& style, const Framing& framing) {
    const auto shapes = parseArt(art, style);
    Box box = framing.canvas;
    // Shrinking by 0.001 before rounding out keeps an edge that came to 100.0000001 at 100, where
    // 101 would add a see-through row.
    if (box.empty() && !shapes.empty() && shapes[0].name == "sky") {
        // What starts with a sky ends where the sky does, and so stays opaque.
        box = whole(Box::around(shapes[0].centre, shapes[0].size).grown(-0.001));
    } else if (box.empty()) {
        for (const Shape& shape : shapes)
            box = box.united(measure(shape, style, false).grown(2.4 * shadowRadius(shape)));
        box = whole(box);
    }
    // Density never exceeds 1: a side of 1900 with a limit of 360 gives 0.19, while a side of 200
    // stays at 1.
    const double side = std::max({box.width, box.height, 1.0});
    const double density = framing.largestSide > 0 ? std::min(1.0, framing.largestSide / side) : 1;
    Picture picture(box, density);
    for (const Shape& shape : shapes)
        paint(picture, density, shape, style, false);
    return picture;
}

Picture renderBackdrop(const Json& art, const Style& style, const Device& device) {
    const double scale = device.scale();
    Picture picture({-device.left() / scale, 0, device.size.x / scale, device.tallest / scale}, scale);
    {
        const Pen pen = picture.pen();
        style.color("sky").use(pen.get());
        cairo_paint(pen.get());
    }
    for (const Shape& shape : parseArt(art, style))
        paint(picture, scale, shape, style, true);
    picture.addGrain();
    return picture;
}

Picture renderKitSheet(const Style& style) {
    std::vector<std::string> names;
    for (const Json* table : {&style.kit->landscapes, &style.kit->drawings})
        for (const Json& entry : *table)
            names.push_back(entry.key());
    for (const auto shapes : {natureShapes(), plainShapes()})
        for (const Grown& shape : shapes)
            if (shape.size.x > 100) // The others show nothing without content.
                names.emplace_back(shape.name);

    constexpr int columns = 14, cell = 180;
    const int rows = (int(names.size()) + columns - 1) / columns;
    Picture sheet({0, 0, columns * cell, double(rows * cell)});
    const Pen pen = sheet.pen();
    style.color("far").use(pen.get());
    cairo_paint(pen.get());
    for (int i = 0; i < int(names.size()); ++i) {
        cairo_save(pen.get());
        const int column = i % columns, row = i / columns;
        // The y axis points up, so row 0 gets the highest offset. The origin lies 0.06 of a cell
        // above the cell's middle, which leaves room for the label.
        cairo_translate(pen.get(), (column + 0.5) * cell, (rows - row - 0.44) * cell);
        renderArt("lettering 22 flat @0,-86: " + names[i], style).paintOn(pen.get());
        const Picture picture = renderArt(names[i], style, {.largestSide = 2 * cell});
        const double scale = cell * 0.82 / std::max(picture.box().width, picture.box().height);
        cairo_scale(pen.get(), scale, scale);
        cairo_translate(pen.get(), -picture.box().centre().x, -picture.box().centre().y);
        picture.paintOn(pen.get());
        cairo_restore(pen.get());
    }
    return sheet;
}

} // namespace sample
