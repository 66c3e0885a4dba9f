#pragma once

#include "art/Picture.h"

#include <span>

namespace sample {

/// Adds a path in the notation of docs/assets.md: M L Q C Z as in SVG, O an ellipse, R a rectangle, B and W curves.
void addPath(cairo_t* cr, std::string_view commands);
void addEllipse(cairo_t* cr, Vec centre, Vec radii);
/// A smooth curve through the points.
void addCurve(cairo_t* cr, std::span<const Vec> points, bool closed);

struct Stop {
    double offset;
    Color color;
    double alpha = 1;
};

void useLinearGradient(cairo_t* cr, Vec from, Vec to, std::initializer_list<Stop> stops);
void useRadialGradient(cairo_t* cr, Vec centre, double radius, std::initializer_list<Stop> stops);

} // namespace sample
