/*
 * Adds lines, curves and ellipses to a cairo path and sets gradients as its source. addPath() cuts
 * a text at its command letters, pairs the numbers into points and passes them to addCommand().
 * Path functions neither fill nor stroke, so calls can be combined before the caller paints.
 */
#include "art/Path.h"

#include "source/Words.h"

#include <algorithm>
#include <numbers>

namespace sample {
namespace {

void addCommand(cairo_t* cr, char command, const std::vector<Vec>& p) {
    // The count of points that one repeat of the command uses, so "C" with 12 numbers is two
    // curves.
    const size_t group = command == 'C' ? 3 : command == 'Q' || command == 'O' || command == 'R' ? 2 : 1;
    if (p.size() % group != 0)
        fail("the path command {} takes {} numbers at a time", command, 2 * group);
    if (command == 'Z')
        return cairo_close_path(cr);
    if (command == 'B' || command == 'W')
        return addCurve(cr, p, command == 'B');
    for (size_t i = 0; i < p.size(); i += group) {
        // As in SVG, further points after a move are lines.
        if (command == 'M' && i == 0) {
            cairo_move_to(cr, p[i].x, p[i].y);
        } else if (command == 'M' || command == 'L') {
            cairo_line_to(cr, p[i].x, p[i].y);
        } else if (command == 'C') {
            cairo_curve_to(cr, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, p[i + 2].x, p[i + 2].y);
        } else if (command == 'Q') {
            // Cairo has cubic curves only, so both control points are set two thirds of the way to
            // the quadratic one: from 0 by 30 to 60 gives 20 and 40.
            Vec from;
            cairo_get_current_point(cr, &from.x, &from.y);
            cairo_curve_to(cr, (from.x + 2 * p[i].x) / 3, (from.y + 2 * p[i].y) / 3, (p[i + 1].x + 2 * p[i].x) / 3,
                           (p[i + 1].y + 2 * p[i].y) / 3, p[i + 1].x, p[i + 1].y);
        } else if (command == 'O') {
            addEllipse(cr, p[i], p[i + 1]);
        } else {
            cairo_rectangle(cr, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y);
        }
    }
}

void useGradient(cairo_t* cr, cairo_pattern_t* gradient, std::initializer_list<Stop> stops) {
    for (const auto& [offset, color, alpha] : stops)
        cairo_pattern_add_color_stop_rgba(gradient, offset, color.r, color.g, color.b, alpha);
    cairo_set_source(cr, gradient);
    // Takes over the gradient: the context holds its own reference by now, so this one is dropped.
    cairo_pattern_destroy(gradient);
}

} // namespace

void addPath(cairo_t* cr, std::string_view commands) {
    constexpr std::string_view letters = "MLQCZORBW";
    if (commands.empty() || letters.find(commands[0]) == letters.npos)
        fail("a path starts with one of {}", letters);
    while (!commands.empty()) {
        // The search starts after the current letter, and the end of the text stands in for a
        // missing next one. "M0,0L10,5Z" becomes M and L with a point each, and Z with none.
        const size_t next = std::min(commands.find_first_of(letters, 1), commands.size());
        const auto numbers = split(commands.substr(1, next - 1), " ,");
        if (numbers.size() % 2 != 0)
            fail("an odd count of numbers in \"{}\"", commands.substr(0, next));
        std::vector<Vec> points;
        for (size_t i = 0; i < numbers.size(); i += 2)
            points.push_back({toNumber(numbers[i]), toNumber(numbers[i + 1])});
        addCommand(cr, commands[0], points);
        commands.remove_prefix(next);
    }
}

void addEllipse(cairo_t* cr, Vec centre, Vec radii) {
    // A scale of zero would put the context into an error state and stop all later drawing.
    if (radii.x <= 0 || radii.y <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, radii.x, radii.y);
    // Without a new subpath, the arc would be joined to the current point by a line. The restore
    // below resets the scale but keeps the path, so later strokes are not distorted.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void addCurve(cairo_t* cr, std::span<const Vec> points, bool closed) {
    const int count = int(points.size());
    if (count < 2)
        fail("a curve needs two points or more");
    // Neighbours past the ends wrap around in a closed curve and repeat the end point in an open
    // one. With three points, at(-1) is the third or the first.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    cairo_move_to(cr, points[0].x, points[0].y);
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        // The tangent at a point runs parallel to the line between its neighbours, so adjoining
        // pieces meet without a corner.
        cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6, c.y - (d.y - b.y) / 6,
                       c.x, c.y);
    }
    if (closed)
        cairo_close_path(cr);
}

void useLinearGradient(cairo_t* cr, Vec from, Vec to, std::initializer_list<Stop> stops) {
    useGradient(cr, cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops);
}

void useRadialGradient(cairo_t* cr, Vec centre, double radius, std::initializer_list<Stop> stops) {
    useGradient(cr, cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops);
}

} // namespace sample
