#pragma once

#include "art/Style.h"

#include <random>

namespace sample {

/// Random numbers that are the same with every standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed * 7919 + 17) {}
    double operator()(double low, double high) { return low + (high - low) * (double(engine()) / 0x1p32); }

private:
    std::mt19937 engine;
};

/// One item of a piece of art, with its defaults filled in.
struct Shape {
    std::string name;
    Vec size;
    Vec centre;
    Color main;
    Color accent;
    std::string variant;
    std::string content;
    double rotation = 0;
    double alpha = 1;
    unsigned seed = 0;
    int count = 1;
    Vec spread;
    bool flip = false;
    bool flat = false;

    /// Draws in points, y up. A backdrop's page-sized shapes `bleed` beyond their size.
    void draw(cairo_t* cr, const Style& style, bool bleed) const;
};

/// Reads a shape or a list of them, with landscapes unfolded.
std::vector<Shape> parseArt(const Json& art, const Style& style);

} // namespace sample
