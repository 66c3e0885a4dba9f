/*
 * Paints simple geometry, lettering, light effects and page-filling backdrops with cairo. A
 * painter takes a Brush, draws around the origin with y up, and may leave its clip and scale on
 * the pen, because Shape::draw saves and restores around each copy. Shape::draw also sets the main
 * colour first, so painters such as ellipse just add a path and fill it. plainShapes pairs the
 * painters with names and defaults, and findGrown looks a name up there and among the nature
 * shapes. Random detail comes from the brush's dice, so the order of rolls is part of a picture.
 */
#include "art/Grown.h"
#include "art/Path.h"
#include "art/Type.h"
#include "source/Device.h"
#include "source/Words.h"

#include <algorithm>
#include <cmath>
#include <numbers>

/// Geometry, light, walls and lettering.
namespace sample {
namespace {

void addField(const Brush& b) {
    const Box field = b.field();
    cairo_rectangle(b.cr, field.x, field.y, field.width, field.height);
}

// The clip lasts until the caller restores the pen. cairo_clip also uses up the path, so a painter
// that fills the field has to add it again.
void clipToField(const Brush& b) {
    addField(b);
    cairo_clip(b.cr);
}

void ellipse(const Brush& b) {
    addEllipse(b.cr, {}, {b.width / 2, b.height / 2});
    cairo_fill(b.cr);
}

void ring(const Brush& b) {
    addEllipse(b.cr, {}, {b.width * 0.47, b.height * 0.47});
    b.stroke(b.shape.main, 0.05 * std::min(b.width, b.height));
}

void rect(const Brush& b) {
    cairo_rectangle(b.cr, b.left(), b.bottom(), b.width, b.height);
    cairo_fill(b.cr);
}

// Round corners come from the round line join that Shape::draw sets. At 400x160 the radius is 36:
// a core of 328x88 plus a stroke reaching 36 outwards gives the full size. Dividing by 2.1 rather
// than 2 leaves a low or narrow panel a core above zero.
void panel(const Brush& b) {
    const double radius = std::min({36.0, b.width / 2.1, b.height / 2.1});
    cairo_rectangle(b.cr, b.left() + radius, b.bottom() + radius, b.width - 2 * radius, b.height - 2 * radius);
    cairo_fill_preserve(b.cr);
    b.stroke(b.shape.main, 2 * radius);
}

void polygon(const Brush& b) {
    addPath(b.cr, "M" + b.shape.content);
    cairo_fill(b.cr);
}

void path(const Brush& b) {
    addPath(b.cr, b.shape.content);
    cairo_fill(b.cr);
}

// The content gives the course of the line in points; the shape's width is its thickness and the
// height goes unread.
void line(const Brush& b) {
    addPath(b.cr, b.shape.content);
    b.stroke(b.shape.main, b.width);
}

// The width is the type size. The height counts only when it is larger, as the wrapping width:
// 70x70 stays unwrapped, 70x400 sets size 70 in lines up to 400 wide.
void lettering(const Brush& b) {
    addType(b.cr, inLanguage(b.shape.content, b.style.language),
            {.size = b.width, .width = b.height > b.width ? b.height : 0, .italic = b.shape.variant == "italic"});
    cairo_fill(b.cr);
}

void glow(const Brush& b) {
    const Color c = b.shape.main;
    cairo_scale(b.cr, b.width / 2, b.height / 2);
    useRadialGradient(b.cr, {}, 1,
                      {{0, c.lighter(0.3), 0.9}, {0.25, c, 0.55}, {0.55, c, 0.18}, {0.8, c, 0.04}, {1, c, 0}});
    addEllipse(b.cr, {}, {1, 1});
    cairo_fill(b.cr);
}

void beam(const Brush& b) {
    cairo_scale(b.cr, b.width / 2, b.height / 2);
    useLinearGradient(b.cr, {0, -1}, {0, 1}, {{0, b.shape.main, 0.2}, {0.5, b.shape.main, 0.1}, {1, b.shape.main, 0}});
    // Seven nested trapezoids, from spread 1 down to 0.16, overlap in the middle, so the faint
    // gradient adds up there and the sides stay soft.
    for (double spread = 1; spread > 0.1; spread -= 0.14) {
        addPath(b.cr, fmt::format("M{} -1 L{} -1 {} 1 {} 1 Z", -spread / 4, spread / 4, spread, -spread));
        cairo_fill(b.cr);
    }
}

void blot(const Brush& b) {
    cairo_scale(b.cr, b.width / 2, b.height / 2);
    constexpr int lobes = 26;
    std::vector<Vec> outline;
    for (int i = 0; i < lobes; ++i) {
        // Odd points reach further out than even ones, which gives the outline its spikes.
        const double angle = 2 * std::numbers::pi * i / lobes, reach = i % 2 ? b.dice(0.62, 0.88) : b.dice(0.54, 0.62);
        outline.push_back({reach * std::cos(angle), reach * std::sin(angle)});
        const double splash = b.dice(-0.06, 0.05);
        addEllipse(b.cr, {0.93 * std::cos(angle), 0.93 * std::sin(angle)}, {splash, splash});
    }
    addCurve(b.cr, outline, true);
    cairo_fill(b.cr);
}

void sky(const Brush& b) {
    const Color top = b.shape.main, low = b.shape.accent;
    useLinearGradient(b.cr, {0, b.height / 2}, {0, -b.height * 0.2}, {{0, top}, {0.5, top.mixed(low, 0.35)}, {1, low}});
    addField(b);
    cairo_fill(b.cr);
}

void stars(const Brush& b) {
    const Box field = b.field();
    for (int i = 0; i < field.width * field.height / 9000; ++i) {
        // Braces evaluate the two rolls from left to right, so a seed gives the same places with
        // every compiler; function arguments would not promise that. The field is centred on the
        // origin, hence -field.x as its right edge.
        const Vec at = {b.dice(field.x, -field.x), b.dice(field.y, -field.y)};
        // The fourth power keeps most stars small: a roll of 0.5 gives a radius of about 1.4,
        // while the limit is 4.7.
        const double radius = 1.2 + 3.5 * std::pow(b.dice(0, 1), 4);
        addEllipse(b.cr, at, {radius, radius});
        // Stars fade towards the horizon: the factor is 1 from 0.3 of the height above the centre,
        // 0.55 at the centre and 0 from about 0.37 below it.
        b.fill(b.shape.main, b.dice(0.4, 1) * std::clamp(0.55 + at.y / b.height * 1.5, 0.0, 1.0));
    }
}

void rain(const Brush& b) {
    const Box field = b.field();
    for (int i = 0; i < field.width * field.height / 9000; ++i) {
        const Vec at = {b.dice(field.x, -field.x), b.dice(field.y, -field.y)};
        const double length = b.dice(40, 110);
        cairo_move_to(b.cr, at.x, at.y);
        cairo_rel_line_to(b.cr, -length / 4, -length);
        b.stroke(b.shape.main, 2.5, b.dice(0.15, 0.5));
    }
}

void vignette(const Brush& b) {
    // The path goes in before the scale, since cairo keeps its points as already transformed. The
    // gradient comes after it and is stretched to the page's proportions.
    addField(b);
    cairo_scale(b.cr, b.width / 2, b.height / 2);
    useRadialGradient(b.cr, {}, 1.45, {{0.45, b.shape.main, 0}, {0.75, b.shape.main, 0.25}, {1, b.shape.main, 0.7}});
    cairo_fill(b.cr);
}

void bricks(const Brush& b) {
    const Box field = b.field();
    clipToField(b);
    addField(b);
    b.fill(b.shape.main.darker(0.5));
    // Each course starts up to 200 left of the field, so the joints do not line up. The first pass
    // sets length before the loop's step reads it.
    for (double y = field.y; y < -field.y; y += 110)
        for (double x = field.x - b.dice(0, 200), length; x < -field.x; x += length) {
            length = b.dice(150, 280);
            const Color stone = b.shape.main.darker(b.dice(0, 0.3));
            // The stroke of 30 adds 15 on each side, so a stone 150 long shows as 140x100 and
            // leaves 10 of the dark ground as mortar.
            cairo_rectangle(b.cr, x + 20, y + 20, length - 40, 70);
            stone.use(b.cr);
            cairo_fill_preserve(b.cr);
            b.stroke(stone, 30);
        }
}

void planks(const Brush& b) {
    const Box field = b.field();
    clipToField(b);
    addField(b);
    b.fill(b.shape.main.darker(0.55));
    for (double x = field.x; x < -field.x; x += 170) {
        cairo_rectangle(b.cr, x + 3, field.y, 164, field.height);
        b.fill(b.shape.main.darker(b.dice(0.05, 0.25)));
        for (int i = 0; i < 9; ++i) {
            // Starting at least 25 from the board's edge leaves room for the grain's sway, whose
            // control points lie 14 to either side.
            const Vec from = {x + b.dice(25, 145), b.dice(field.y, -field.y)};
            cairo_move_to(b.cr, from.x, from.y);
            cairo_rel_curve_to(b.cr, 14, 120, -14, 260, 0, 420);
            b.stroke(b.shape.main.darker(0.6), 3, 0.3);
        }
    }
}

void room(const Brush& b) {
    const Box field = b.field();
    const Color wall = b.shape.main, boards = b.shape.accent;
    const double floor = b.bottom() + b.height * 0.25;
    clipToField(b);
    useLinearGradient(b.cr, {0, b.height / 2}, {0, floor}, {{0, wall.darker(0.45)}, {1, wall}});
    addField(b);
    cairo_fill(b.cr);
    // Stripes 56 wide repeat every 128, and the dots sit at 92, the middle of the gap from 56 to
    // 128. All go into one path that is filled once below. They overshoot the top, where the clip
    // cuts them.
    for (double x = field.x; x < -field.x; x += 128) {
        cairo_rectangle(b.cr, x, floor, 56, field.height);
        for (double y = floor + 80; y < -field.y; y += 150)
            addEllipse(b.cr, {x + 92, y}, {7, 13});
    }
    b.fill(wall.lighter(0.5), 0.08);
    cairo_rectangle(b.cr, field.x, field.y, field.width, floor - field.y);
    b.fill(boards.darker(0.4));
    for (double x = field.x; x < -field.x; x += 110) {
        cairo_move_to(b.cr, x, floor);
        // The joints fan out from the middle: with 250 of floor below the wall, a joint at x = 200
        // ends at 300.
        cairo_line_to(b.cr, x * (1 + (floor - field.y) / 500), field.y);
    }
    b.stroke(boards.darker(0.7), 4);
    cairo_rectangle(b.cr, field.x, floor, field.width, 54);
    b.fill(boards.darker(0.15));
}

void corridor(const Brush& b) {
    addField(b);
    b.fill(b.shape.main);
    cairo_scale(b.cr, b.width / 2, b.height / 2);
    for (int arch = 0; arch < 6; ++arch) {
        addPath(b.cr, "M-0.86 -0.9 L-0.86 0.5 C-0.86 1.1 0.86 1.1 0.86 0.5 L0.86 -0.9 Z");
        b.fill(arch == 5 ? b.shape.accent : b.shape.main.darker(0.18 + 0.15 * arch));
        // Shift and scale pile up from arch to arch, so the sixth is drawn at 0.72 to the fifth
        // power, about 0.19 of the first, and takes the accent colour.
        cairo_translate(b.cr, 0, -0.04);
        cairo_scale(b.cr, 0.72, 0.72);
    }
}

} // namespace

std::span<const Grown> plainShapes() {
    using enum Extent;
    // The first colour word is the default main colour and the last the accent, so a single word
    // serves as both. The table is static because the span and the pointers from findGrown refer
    // into it.
    static const Grown shapes[] = {
        {"ellipse", {200, 200}, "accent", ellipse},
        {"ring", {200, 200}, "light", ring},
        {"rect", {200, 200}, "accent", rect},
        {"panel", {400, 160}, "near", panel},
        {"polygon", {1, 1}, "near", polygon},
        {"path", {1, 1}, "near", path},
        {"line", {6, 6}, "near", line},
        {"lettering", {70, 70}, "text", lettering},
        {"glow", {400, 400}, "glow", glow, Thing, true},
        {"beam", {500, 1200}, "glow", beam, Thing, true},
        {"blot", {400, 400}, "dark", blot, Thing, true},
        {"sky", pageSize, "sky horizon", sky, Page, true},
        {"stars", pageSize, "light", stars, Page, true},
        {"rain", pageSize, "light", rain, Page, true},
        {"vignette", pageSize, "dark", vignette, Page, true},
        {"bricks", pageSize, "mid", bricks, Page, true},
        {"planks", pageSize, "wood", planks, Page, true},
        {"room", pageSize, "far wood", room, Page, true},
        {"corridor", pageSize, "far horizon", corridor, Page, true},
    };
    return shapes;
}

// The plain shapes are searched first and win over a nature shape of the same name. An unknown
// name gives null, which describe turns into an error.
const Grown* findGrown(std::string_view name) {
    for (const auto shapes : {plainShapes(), natureShapes()})
        if (const auto found = std::ranges::find(shapes, name, &Grown::name); found != shapes.end())
            return &*found;
    return nullptr;
}

} // namespace sample
