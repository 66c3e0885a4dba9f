/*
 * Reads the short notation for art into Shapes and draws them. parseArt cuts an item into head and
 * content, unfolds landscapes by calling itself, and passes other heads to parseShape, which
 * starts from the defaults that describe finds. Shape::draw later places the copies, and drawOne
 * paints one either from the layers of a JSON drawing or with a painter in C++. Both describe and
 * drawOne look for a drawing first, so it hides a painter of the same name.
 */
#include "art/Shape.h"

#include "art/Grown.h"
#include "art/Path.h"
#include "source/Device.h"
#include "source/Words.h"

#include <algorithm>
#include <numbers>

namespace sample {
namespace {

/// A drawing's layer is "[?variant] [=] colour [~thickness] [%opacity]: path", where "=" mirrors it as well.
std::vector<std::string> variantsOf(const Json& drawing) {
    // The order of the layers matters: the first variant found becomes the shape's default in
    // parseShape.
    std::vector<std::string> variants;
    for (const Json& layer : drawing["layers"])
        for (const std::string& word : split(cut(layer.string(), ":").first))
            if (word[0] == '?')
                variants.push_back(word.substr(1));
    return variants;
}

// The first four words follow the shape's own colours, so a drawing is recoloured with its shape.
// They win over palette roles of the same name.
Color toneOf(std::string_view word, const Shape& shape, const Style& style) {
    if (word == "main")
        return shape.main;
    if (word == "shade")
        return shape.main.darker(0.35);
    if (word == "tint")
        return shape.main.lighter(0.3);
    return word == "second" ? shape.accent : style.color(word);
}

void drawLayer(cairo_t* cr, const std::string& layer, double width, const Shape& shape, const Style& style) {
    const auto [head, path] = cut(layer, ":");
    Color color = shape.main;
    double thickness = 0, opacity = 1;
    bool mirrored = false, conditional = false, chosen = false;
    for (const std::string& word : split(head)) {
        if (word[0] == '?') {
            // A layer may name several variants and is drawn when one of them matches; a layer
            // that names none is drawn for all.
            conditional = true;
            chosen |= word.substr(1) == shape.variant;
        } else if (word == "=") {
            mirrored = true;
        } else if (word[0] == '~') {
            thickness = toNumber(word.substr(1));
        } else if (word[0] == '%') {
            opacity = toNumber(word.substr(1)) / 100;
        } else {
            color = toneOf(word, shape, style);
        }
    }
    if (conditional && !chosen)
        return;
    color.use(cr, opacity);
    cairo_set_line_width(cr, thickness);
    cairo_save(cr);
    // The second pass maps x to width - x: in a box 100 wide, a point at 10 reappears at 90. The
    // save and restore around the loop keep the mirroring away from the next layer.
    for (int side = 0; side <= int(mirrored); ++side) {
        addPath(cr, path);
        // A thickness of 0, the default, means a filled path.
        thickness > 0 ? cairo_stroke(cr) : cairo_fill(cr);
        cairo_translate(cr, width, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_restore(cr);
}

// Expects a name that describe has accepted, as the painter's lookup is used without a check.
void drawOne(cairo_t* cr, const Shape& shape, const Style& style, Dice& dice, bool bleed) {
    const Json& drawing = style.drawing(shape.name);
    if (!drawing)
        return findGrown(shape.name)->draw({cr, shape, style, dice, shape.size.x, shape.size.y, bleed});
    // Drawings have y down, as in any vector editor.
    const Vec box = drawing["box"].pair();
    // Moves the origin to the upper left corner and turns y down. For a box of 100x200 drawn at
    // 50x100, the point 0,0 lands at -25,50 and 100,200 at 25,-50.
    cairo_translate(cr, -shape.size.x / 2, shape.size.y / 2);
    cairo_scale(cr, shape.size.x / box.x, -shape.size.y / box.y);
    for (const Json& layer : drawing["layers"])
        drawLayer(cr, layer.string(), box.x, shape, style);
}

// Gives the defaults of a shape and fills in its variants, which stay empty for painters other
// than lettering. A drawing gets no painter, since drawOne finds its layers by name.
Grown describe(const std::string& name, const Style& style, std::vector<std::string>& variants) {
    if (const Json& drawing = style.drawing(name)) {
        drawing.allow("box size colors flat layers");
        const Vec box = drawing["box"].pair();
        if (box.x <= 0 || box.y <= 0)
            fail("a drawing needs a \"box\"");
        // The "size" is the longer side, so a box of 100x200 without one becomes 150x300. The
        // check above keeps the division from meeting zero.
        const double scale = drawing["size"].number(300) / std::max(box.x, box.y);
        variants = variantsOf(drawing);
        return {name,          {box.x * scale, box.y * scale}, drawing["colors"].string("near accent"), nullptr,
                Extent::Thing, drawing["flat"].flag()};
    }
    const Grown* grown = findGrown(name);
    if (!grown)
        fail("unknown shape \"{}\"", name);
    if (name == "lettering")
        variants = {"upright", "italic"};
    return *grown;
}

// "300x200" is taken as it stands. A single number sets the longer side and keeps the proportions,
// so "200" turns 400x160 into 200x80; for a wide shape it sets just the height.
Vec sized(const Grown& kind, const std::string& word) {
    if (word.find('x') != word.npos)
        return toPair(word, "x");
    const double length = toNumber(word);
    if (kind.extent == Extent::Wide)
        return {kind.size.x, length};
    const double scale = length / std::max(kind.size.x, kind.size.y);
    return {kind.size.x * scale, kind.size.y * scale};
}

void setOption(Shape& shape, const std::string& key, const std::string& value) {
    if (key == "rot")
        shape.rotation = toNumber(value);
    else if (key == "alpha")
        shape.alpha = toNumber(value);
    else if (key == "seed")
        shape.seed = unsigned(toNumber(value));
    else if (key == "n")
        shape.count = int(toNumber(value));
    else if (key == "spread")
        shape.spread = toPair(value, "x");
    else
        fail("unknown option \"{}\"", key);
}

Shape parseShape(const std::vector<std::string>& words, const Style& style) {
    std::vector<std::string> variants;
    const Grown kind = describe(words[0], style, variants);
    Shape shape{.name = words[0], .size = kind.size, .variant = variants.empty() ? "" : variants[0], .flat = kind.flat};
    std::vector<Color> colors;
    bool standing = kind.extent == Extent::Wide;
    // A wide shape starts from the page's lower edge, because half its height is added once the
    // size is known.
    if (kind.extent != Extent::Thing)
        shape.centre = {pageSize.x / 2, standing ? 0 : pageSize.y / 2};

    for (const std::string& word : std::span(words).subspan(1)) {
        // The order of these tests settles what a word means: a variant, for example, hides a
        // colour of the same name. When a place or size is repeated, the last one counts.
        if (word[0] == '@' || word[0] == '^') {
            shape.centre = toPair(word.substr(1), ",");
            standing = word[0] == '^';
        } else if (word[0] >= '0' && word[0] <= '9') {
            shape.size = sized(kind, word);
        } else if (const auto [key, value] = cut(word, "="); !value.empty()) {
            // An option with nothing after "=" does not come here; it falls through to the error
            // below.
            setOption(shape, key, value);
        } else if (word == "flip" || word == "flat") {
            (word == "flip" ? shape.flip : shape.flat) = true;
        } else if (std::ranges::count(variants, word) > 0) {
            shape.variant = word;
        } else if (const auto color = style.findColor(word)) {
            colors.push_back(*color);
        } else {
            fail("\"{}\" is no colour, variant or option", word);
        }
    }
    if (shape.size.x <= 0 || shape.size.y <= 0)
        fail("a shape needs a size above 0");
    const auto own = split(kind.colors);
    // One given colour replaces the main one and leaves the default accent.
    shape.main = colors.empty() ? style.color(own.front()) : colors[0];
    shape.accent = colors.size() < 2 ? style.color(own.back()) : colors[1];
    // This waits for the end of the loop, as a size may follow the place: "^100,50 200x80" puts
    // the centre at a height of 90.
    if (standing)
        shape.centre.y += shape.size.y / 2;
    return shape;
}

} // namespace

void Shape::draw(cairo_t* cr, const Style& style, bool bleed) const {
    // The place enters the seed, so equal shapes in different places vary while a redraw repeats
    // exactly: seed 2 at 100,50 gives 252. The copies share one dice and so differ too.
    Dice dice(seed + unsigned(std::abs(centre.x) + 3 * std::abs(centre.y)));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 0; i < count; ++i) {
        cairo_save(cr);
        cairo_translate(cr, centre.x, centre.y);
        if (count > 1) {
            // One to a column, so that they spread evenly; they shrink towards their feet.
            const double scale = dice(0.65, 1.1), x = (i + dice(0.1, 0.9)) / count - 0.5, y = dice(-0.5, 0.5);
            // The second term keeps the feet level: a copy 100 high at scale 0.8 moves down by 10,
            // and its foot is still 50 below its place.
            cairo_translate(cr, x * spread.x, y * spread.y + (scale - 1) * size.y / 2);
            cairo_scale(cr, scale, scale);
        }
        // With y up, the minus makes a positive rotation turn clockwise. The flip comes after it
        // in code and so acts on the shape first, leaving the direction of the turn unchanged.
        cairo_rotate(cr, -rotation * std::numbers::pi / 180);
        cairo_scale(cr, flip ? -1 : 1, 1);
        main.use(cr);
        within(name, [&] { drawOne(cr, *this, style, dice, bleed); });
        cairo_restore(cr);
    }
}

std::vector<Shape> parseArt(const Json& art, const Style& style) {
    std::vector<Shape> shapes;
    for (const Json& item : art.list())
        within(item.dump(), [&] {
            const auto [head, content] = cut(item.string(), ":");
            const auto words = split(head);
            if (words.empty())
                fail("a shape starts with its name");
            // Landscapes are looked up before shapes and hide those of the same name.
            const Json& landscape = style.kit->landscapes[words[0]];
            if (!landscape) {
                shapes.push_back(parseShape(words, style));
                shapes.back().content = content;
                return;
            }
            if (words.size() > 2 || (words.size() == 2 && !words[1].starts_with("seed=")))
                fail("a landscape takes only a seed");
            for (Shape& shape : parseArt(landscape, style)) {
                // The seed is added to the one each part has, so parts stay different from one
                // another: with "seed=3", a part with seed 2 gets 5.
                shape.seed += words.size() == 2 ? unsigned(toNumber(cut(words[1], "=").second)) : 0;
                shapes.push_back(std::move(shape));
            }
        });
    return shapes;
}

} // namespace sample
