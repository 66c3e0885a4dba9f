#pragma once

#include "art/Shape.h"

#include <span>

/// The shapes that are computed, from their size and seed, rather than drawn by hand.
namespace sample {

/// What a shape draws with. The origin is its centre and the main colour is chosen.
struct Brush {
    cairo_t* cr;
    const Shape& shape;
    const Style& style;
    Dice& dice;
    double width;
    double height;
    bool bleed;

    double left() const { return -width / 2; }
    double bottom() const { return -height / 2; }
    /// What a page-sized shape covers.
    Box field() const { return Box::around({}, {width, height}).grown(bleed ? 700 : 0); }
    void fill(Color color, double alpha = 1) const {
        color.use(cr, alpha);
        cairo_fill(cr);
    }
    void stroke(Color color, double thickness, double alpha = 1) const {
        color.use(cr, alpha);
        cairo_set_line_width(cr, thickness);
        cairo_stroke(cr);
    }
};

enum class Extent { Thing, Wide, Page };

struct Grown {
    std::string_view name;
    Vec size;
    /// The default main and accent colours.
    std::string colors;
    void (*draw)(const Brush&);
    Extent extent = Extent::Thing;
    bool flat = false;
};

std::span<const Grown> natureShapes();
std::span<const Grown> plainShapes();
const Grown* findGrown(std::string_view name);

} // namespace sample
