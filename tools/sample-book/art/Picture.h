#pragma once

#include "source/Json.h"

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace sample {

struct Color {
    double r = 1;
    double g = 1;
    double b = 1;

    Color mixed(Color other, double amount) const {
        return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount};
    }
    Color darker(double amount) const { return mixed({0.02, 0.02, 0.07}, amount); }
    Color lighter(double amount) const { return mixed({1, 0.98, 0.92}, amount); }
    void use(cairo_t* cr, double alpha = 1) const { cairo_set_source_rgba(cr, r, g, b, alpha); }
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Box around(Vec centre, Vec size) { return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}; }
    bool empty() const { return width <= 0 || height <= 0; }
    Vec centre() const { return {x + width / 2, y + height / 2}; }
    Box grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Box united(Box other) const;
    Box clipped(Box other) const;
};

using Surface = std::shared_ptr<cairo_surface_t>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels that cover a box of points, y up. Copies share their pixels.
class Picture {
public:
    explicit Picture(Box box, double pixelsPerPoint = 1);

    const Box& box() const { return area; }
    int width() const { return cairo_image_surface_get_width(surface.get()); }
    int height() const { return cairo_image_surface_get_height(surface.get()); }

    /// Draws on the picture, in points.
    Pen pen() const;
    void paintOn(cairo_t* cr, double alpha = 1) const;
    /// Paints the picture's silhouette in the current colour.
    void maskOn(cairo_t* cr, Vec offset = {}) const;
    /// The same pixels, one to a point, with their lower left corner at the given place.
    Picture placedAt(Vec corner) const;

    /// A soft silhouette, for shadows and halos.
    Picture blurred(double radius) const;
    void addGrain();
    bool opaque() const;
    bool ofOneColour() const;

    std::string png() const;
    std::string jpeg() const;

private:
    uint32_t* pixels() const;
    cairo_pattern_t* pattern(Vec offset) const;

    Box area;
    double density;
    Surface surface;
};

} // namespace sample
