/*
 * Draws land, water and plants around the origin with y pointing up. The table at the end ties a
 * name, a size and default colours to a function that gets a Brush; those functions combine a few
 * helpers that build a path and fill it with the colour set last, so the colour has to be chosen
 * before the call. Random variation comes from the brush's dice, which makes the order of calls
 * part of the picture: one more throw changes what is drawn after it.
 */
#include "art/Grown.h"
#include "art/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

/// Land, water and what grows there.
namespace sample {
namespace {

constexpr double pi = std::numbers::pi;

/// Angles here count from straight up.
Vec stepped(Vec from, double angle, double length) {
    // Sine goes with x because angle 0 is up: a quarter turn and length 10 lead from the origin to
    // {10, 0}.
    return {from.x + length * std::sin(angle), from.y + length * std::cos(angle)};
}

/// Fills from the shape's bottom up to a line through the heights, which are fractions of its own.
template <class Height>
void fillBelow(const Brush& b, int steps, Height height) {
    // The heights are asked for from left to right, steps + 1 of them, and 1 means the top of the
    // box. There must be at least one step, since a curve needs two points.
    std::vector<Vec> crest;
    for (int i = 0; i <= steps; ++i)
        crest.push_back({b.left() + b.width * i / steps, b.bottom() + b.height * height(i)});
    addCurve(b.cr, crest, false);
    cairo_line_to(b.cr, b.width / 2, b.bottom());
    cairo_line_to(b.cr, b.left(), b.bottom());
    cairo_fill(b.cr);
}

void rollingLand(const Brush& b, double top, double relief) {
    // The bracket below runs from 0 to 1, so the crest points stay between top - depth and top.
    // Hills 700 high with a relief of 220 have theirs 480 to 700 above the bottom. The limit of
    // top / 2 keeps thin land from vanishing.
    const double phase = b.dice(0, 2 * pi), depth = std::min(top / 2, relief / b.height);
    fillBelow(b, 8, [&](int i) { return top - depth * (0.4 + 0.4 * std::sin(phase + i * 1.1) + b.dice(0, 0.2)); });
}

void blade(cairo_t* cr, Vec foot, double height, double lean, double width) {
    // Runs from the left of the foot to the tip and down to the right. With width 7 and lean 20
    // the x offsets are -7, 20 and 7, so the base is twice `width`.
    cairo_move_to(cr, foot.x - width, foot.y);
    cairo_rel_curve_to(cr, 0, height * 0.4, lean * 0.3, height * 0.75, lean + width, height);
    cairo_rel_curve_to(cr, -lean * 0.5, -height * 0.3, width - lean, -height * 0.6, width - lean, -height);
    cairo_fill(cr);
}

void leafAt(cairo_t* cr, Vec stalk, double angle, double length) {
    // Each side is a curve with both control points in one place, 0.6 radians off the axis, which
    // leaves the leaf pointed at both ends.
    const Vec a = stepped(stalk, angle - 0.6, length * 0.6), c = stepped(stalk, angle + 0.6, length * 0.6);
    const Vec tip = stepped(stalk, angle, length);
    cairo_move_to(cr, stalk.x, stalk.y);
    cairo_curve_to(cr, a.x, a.y, a.x, a.y, tip.x, tip.y);
    cairo_curve_to(cr, c.x, c.y, c.x, c.y, stalk.x, stalk.y);
    cairo_fill(cr);
}

/// A tapering band along a line of points.
void taper(cairo_t* cr, const std::vector<Vec>& spine, double from, double to) {
    const int last = int(spine.size()) - 1;
    cairo_new_path(cr);
    // Goes up one edge and back down the other, to make a single outline. With last = 6, i from -6
    // to 0 visits points 0 to 6, and i from 1 to 7 visits 6 to 0. The spine needs two points, or
    // the division by `last` fails.
    for (int i = -last; i <= last + 1; ++i) {
        const int at = i <= 0 ? i + last : last + 1 - i;
        const Vec before = spine[std::max(0, at - 1)], after = spine[std::min(last, at + 1)];
        // Passing x before y gives the heading as an angle from straight up, as stepped() expects.
        // The quarter turn then points to the left edge on the way out and to the right one on the
        // way back.
        const double across = std::atan2(after.x - before.x, after.y - before.y) + (i <= 0 ? -pi : pi) / 2;
        const Vec edge = stepped(spine[at], across, (from + (to - from) * at / last) / 2);
        cairo_line_to(cr, edge.x, edge.y);
    }
    cairo_fill(cr);
}

// Draws one band, then calls itself for two thinner ones until forks reaches 0. That is 2^(forks +
// 1) - 1 bands: 7 for 2 forks, 63 for 5.
void branch(const Brush& b, Vec from, double angle, double length, double thickness, int forks) {
    std::vector<Vec> spine = {from};
    const double bend = b.dice(-0.14, 0.14) * (forks > 4 ? 0.3 : 1);
    // The angle itself is changed, so after the loop it holds the heading at the tip, where the
    // children start. The second half bends back, which gives a slight S.
    for (int i = 0; i < 6; ++i)
        spine.push_back(stepped(spine.back(), angle += i < 3 ? bend : -1.4 * bend, length / 6));
    taper(b.cr, spine, thickness, thickness * (forks == 0 ? 0.2 : 0.68));
    if (forks == 0)
        return;
    for (const double side : {-1, 1}) {
        const double turn = side * b.dice(0.25, 0.7), shrink = b.dice(0.6, 0.8);
        // Children start a little inside the tip so that no gap opens at the joint, and the factor
        // 0.85 turns them back towards upright.
        branch(b, stepped(spine.back(), angle, -thickness * 0.2), angle * 0.85 + turn, length * shrink,
               thickness * 0.62, forks - 1);
    }
}

// Core and puffs go into one path with one fill. Under cairo's default winding rule their overlaps
// merge into one outline. A round crown can reach 0.74 + 0.34 * 1.15 = 1.13 times its radius to
// the side.
void crown(const Brush& b, Vec centre, Vec radii, int puffs) {
    addEllipse(b.cr, centre, {radii.x * 0.8, radii.y * 0.8});
    for (int i = 0; i < puffs; ++i) {
        const double angle = 2 * pi * i / puffs, radius = std::min(radii.x, radii.y) * b.dice(0.22, 0.34);
        addEllipse(b.cr, {centre.x + radii.x * 0.74 * std::cos(angle), centre.y + radii.y * 0.74 * std::sin(angle)},
                   {radius * 1.15, radius});
    }
    cairo_fill(b.cr);
}

void foliage(const Brush& b, Vec centre, Vec radii) {
    b.shape.main.darker(0.25).use(b.cr);
    crown(b, centre, radii, 15);
    b.shape.main.use(b.cr);
    crown(b, {centre.x - radii.x * 0.1, centre.y + radii.y * 0.14}, {radii.x * 0.8, radii.y * 0.78}, 12);
    b.shape.main.lighter(0.18).use(b.cr);
    for (int i = 0; i < 26; ++i) {
        // A turn of 2.4 radians is close to the golden angle, and the square root spreads the
        // leaves evenly over the area rather than crowding the centre.
        const double angle = i * 2.4, reach = 0.75 * std::sqrt(i / 26.0);
        leafAt(b.cr, {centre.x + radii.x * reach * std::sin(angle), centre.y + radii.y * reach * std::cos(angle)},
               angle + b.dice(-0.5, 0.5), std::min(radii.x, radii.y) * 0.15);
    }
}

void fir(const Brush& b, Vec foot, double width, double height) {
    cairo_rectangle(b.cr, foot.x - width * 0.04, foot.y, width * 0.08, height * 0.3);
    cairo_fill(b.cr);
    constexpr int tiers = 6;
    // Tiers go from the widest to the narrowest, each starting inside the one below. The last
    // starts at 0.1 + 0.126 * 5 = 0.73 of the height and rises 0.27, so its tip is exactly at the
    // top.
    for (int tier = 0; tier < tiers; ++tier) {
        const double half = width / 2 * (1 - 0.14 * tier) * b.dice(0.9, 1), rise = height * 0.27;
        cairo_move_to(b.cr, foot.x - half, foot.y + height * (0.1 + 0.126 * tier));
        cairo_rel_curve_to(b.cr, half * 0.5, rise * 0.25, half * 0.85, rise * 0.6, half, rise);
        cairo_rel_curve_to(b.cr, half * 0.15, -rise * 0.4, half * 0.5, -rise * 0.75, half, -rise);
        cairo_rel_curve_to(b.cr, -half * 0.6, rise * 0.08, -half * 1.4, rise * 0.08, -2 * half, 0);
        cairo_fill(b.cr);
    }
}

/// Land with a row of trees on it; `plant` gets a foot and a height.
template <class Plant>
void treeRow(const Brush& b, double spacing, Plant plant) {
    // A box 900 high gives trees of about 520 on soil of 380. If the width is no more than half of
    // `tall`, the loop below plants nothing and just the land is drawn.
    const double tall = std::min(b.height * 0.6, 520.0), soil = b.height - tall;
    for (double x = b.left() + tall * 0.25; x < b.width / 2 - tall * 0.25; x += tall * spacing * b.dice(0.6, 1.3))
        plant(Vec{x, b.bottom() + soil - tall * 0.08}, tall * b.dice(0.6, 1.05));
    // The land comes last to hide the feet. With tall = 520 and soil = 380 the feet are at 338.4,
    // while the crest points lie between 359.2 and 421.6.
    rollingLand(b, (soil + tall * 0.08) / b.height, tall * 0.12);
}

void forest(const Brush& b) {
    treeRow(b, 0.3, [&](Vec foot, double height) {
        branch(b, foot, 0, height * 0.3, height * 0.06, 1);
        crown(b, {foot.x, foot.y + height * 0.66}, {height * 0.27, height * 0.34}, 14);
    });
}

void pines(const Brush& b) {
    treeRow(b, 0.22, [&](Vec foot, double height) { fir(b, foot, height * 0.45, height); });
}

void deadwood(const Brush& b) {
    treeRow(b, 0.42,
            [&](Vec foot, double height) { branch(b, foot, b.dice(-0.1, 0.1), height * 0.38, height * 0.06, 4); });
}

void meadow(const Brush& b) {
    const double tall = std::min(b.height * 0.6, 150.0), soil = b.height - tall;
    for (double x = b.left() + 30; x < b.width / 2 - 30; x += b.dice(6, 20)) {
        const double height = tall * b.dice(0.35, 1) * (0.8 + 0.2 * std::sin(x / 90));
        blade(b.cr, {x, b.bottom() + soil - 5}, height, height * b.dice(-0.35, 0.45), 7);
    }
    // A single step gives two equal heights and so a level edge, drawn over the feet that start 5
    // points below it.
    fillBelow(b, 1, [&](int) { return soil / b.height; });
}

void waves(const Brush& b) {
    // Odd steps are crests, up to 8 points below the top, and even ones are troughs, 20 to 32
    // below. Dividing by the height turns points into the fractions that fillBelow() takes.
    fillBelow(b, int(b.width / 90) + 1, [&](int i) { return 1 - (i % 2 ? b.dice(0, 8) : b.dice(20, 32)) / b.height; });
    for (int i = 0; i < b.width * b.height / 22000; ++i) {
        // The right margin of 140 matches the longest stroke, so none runs out of the box.
        const Vec from = {b.dice(b.left(), b.width / 2 - 140), b.bottom() + b.dice(0.05, 0.85) * b.height};
        cairo_move_to(b.cr, from.x, from.y);
        cairo_rel_curve_to(b.cr, 40, 12, 70, -12, b.dice(90, 140), 0);
        b.stroke(b.shape.accent, 4, b.dice(0.1, 0.35));
    }
}

void fog(const Brush& b) {
    // This source stays set for the three banks below, whose overlaps add up: where all three meet
    // at the peak, the alpha is 1 - 0.8^3, about 0.49.
    useLinearGradient(b.cr, {0, b.bottom()}, {0, b.height / 2},
                      {{0, b.shape.main, 0}, {0.35, b.shape.main, 0.2}, {1, b.shape.main, 0}});
    for (int bank = 0; bank < 3; ++bank)
        fillBelow(b, 7, [&](int) { return b.dice(0.55, 0.95); });
}

void tree(const Brush& b) {
    b.shape.accent.use(b.cr);
    branch(b, {0, b.bottom()}, 0, b.height * 0.3, b.width * 0.13, 2);
    foliage(b, {0, b.height * 0.19}, {b.width * 0.48, b.height * 0.31});
}

void bareTree(const Brush& b) {
    // The tree is built from its height alone, for a box 0.8 times as wide as high, and squeezed
    // or stretched to the real width. At 640 by 800 the factor is 1.
    cairo_scale(b.cr, b.width / (b.height * 0.8), 1);
    branch(b, {0, b.bottom()}, 0, b.height * 0.35, b.height * 0.075, 5);
    for (const double side : {-1, 1})
        blade(b.cr, {side * b.height * 0.03, b.bottom()}, b.height * 0.16, -side * b.height * 0.02, b.height * 0.028);
}

void grass(const Brush& b) {
    for (int i = 0; i < 13; ++i) {
        // Runs from -1 to 1 with 0 in the middle. An outermost blade stands at 0.22 of the width
        // and leans 0.28 further, so its tip just meets the edge of the box.
        const double side = i / 6.0 - 1;
        b.shape.main.darker(b.dice(0, 0.25)).use(b.cr);
        blade(b.cr, {side * b.width * 0.22, b.bottom()}, b.height * b.dice(0.7, 1) * (1 - 0.4 * side * side),
              side * b.width * 0.28, b.width * 0.028);
    }
}

/// A line that winds up through the shape's box and curls at its tip.
std::vector<Vec> winding(const Brush& b) {
    constexpr int steps = 70;
    const double phase = b.dice(0, 2 * pi);
    std::vector<Vec> spine = {{}};
    double top = 0, reach = 0;
    for (int i = 0; i < steps; ++i) {
        const double t = double(i) / steps;
        // The sway fades in over the first sixth, so the line sets off straight up. The power
        // keeps the curl to the tip: it adds 0.03 radians at t = 0.5 but about 6.2 at the last
        // step.
        spine.push_back(stepped(spine.back(), 0.6 * std::sin(phase + 9 * t) * std::min(1.0, 6 * t) + 7 * std::pow(t, 8),
                                1.2 - t * 0.8));
        top = std::max(top, spine.back().y);
        reach = std::max(reach, std::abs(spine.back().x));
    }
    // The line was built in units of its own. The greatest height and reach, rather than the last
    // point, set the scale, because the curl turns back down.
    for (Vec& point : spine)
        point = {point.x / reach * b.width * 0.38, b.bottom() + point.y / top * b.height * 0.98};
    return spine;
}

void tentacle(const Brush& b) {
    const auto spine = winding(b);
    const double thickness = std::min(b.width * 0.36, b.height * 0.14);
    taper(b.cr, spine, thickness, 2);
    // Stops short of the curl: of the 71 points, 3 to 55 get a dot. The dots gather in one path
    // for the single fill after the loop.
    for (size_t i = 3; i < spine.size() - 12; i += 4) {
        const double radius = thickness * 0.17 * (1 - double(i) / double(spine.size()));
        addEllipse(b.cr, {spine[i].x + radius, spine[i].y}, {radius, radius});
    }
    b.fill(b.shape.accent);
}

void vine(const Brush& b) {
    const auto spine = winding(b);
    const double leaf = std::min(b.width * 0.45, b.height * 0.2);
    taper(b.cr, spine, leaf * 0.16, 2);
    // The step has to be odd, since the parity of i picks the side: 5, 10, 15 alternate, while a
    // step of 4 would put all leaves on one side.
    for (size_t i = 5; i < spine.size() - 14; i += 5) {
        b.shape.main.lighter(b.dice(0, 0.2)).use(b.cr);
        leafAt(b.cr, spine[i], (i % 2 ? 1 : -1) * b.dice(0.8, 1.3), leaf * (1.1 - double(i) / 90));
    }
}

} // namespace

std::span<const Grown> natureShapes() {
    using enum Extent;
    // Being static, the table outlives the call, so the returned span and pointers into it stay
    // valid.
    static const Grown shapes[] = {
        {"hills", {1900, 700}, "far", [](const Brush& b) { rollingLand(b, 1, 220); }, Wide},
        {"ground", {1900, 400}, "near", [](const Brush& b) { rollingLand(b, 1, 45); }, Wide},
        {"forest", {1900, 900}, "mid", forest, Wide},
        {"pines", {1900, 900}, "mid", pines, Wide},
        {"deadwood", {1900, 900}, "mid", deadwood, Wide},
        {"meadow", {1900, 240}, "dark", meadow, Wide},
        {"waves", {1900, 500}, "water light", waves, Wide},
        {"fog", {1900, 500}, "light", fog, Wide, true},
        {"tree", {560, 760}, "leaf wood", tree},
        {"baretree", {640, 800}, "dark", bareTree},
        {"pine",
         {360, 760},
         "leaf",
         [](const Brush& b) {
             fir(b, {0, b.bottom()}, b.width, b.height);
         }},
        {"bush",
         {320, 200},
         "leaf",
         [](const Brush& b) {
             foliage(b, {}, {b.width / 2, b.height / 2});
         }},
        {"grass", {180, 160}, "leaf", grass},
        {"tentacle", {240, 600}, "accent light", tentacle},
        {"vine", {240, 600}, "leaf", vine},
    };
    return shapes;
}

} // namespace sample
