/*
 * Keeps an image together with the box it covers in points and its pixels per point. Callers draw
 * with y pointing up while image rows run down; pen() and pattern() hold the matrices that turn
 * one into the other. The blur, the grain and the encoders work on the memory itself: they reach
 * it through pixels(), and whatever writes there must mark the surface dirty before cairo uses it
 * again.
 */
#include "art/Picture.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>

namespace sample {
namespace {

constexpr int largestSide = 8192;

/// One pass of a box filter along a row or a column.
void smooth(float* values, int count, int stride, int radius, std::vector<float>& sums) {
    // sums[i] is the total of the first i values, so the row can be overwritten in place and the
    // time does not depend on the radius.
    sums.assign(count + 1, 0);
    for (int i = 0; i < count; ++i)
        sums[i + 1] = sums[i] + values[i * stride];
    // The divisor stays whole at the ends, as if zeros lay beyond them: with radius 2, a row of
    // ones starts with 3 / 5 = 0.6. That lets a shadow fade out.
    for (int i = 0; i < count; ++i)
        values[i * stride] = (sums[std::min(count, i + radius + 1)] - sums[std::max(0, i - radius)]) / (2 * radius + 1);
}

void blur(std::vector<float>& values, int width, int height, int radius) {
    std::vector<float> sums;
    // Two passes turn the flat box into a peaked falloff that reaches twice the radius.
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < height; ++y)
            smooth(&values[y * width], width, 1, radius, sums);
        for (int x = 0; x < width; ++x)
            smooth(&values[x], height, width, radius, sums);
    }
}

// Gives 0 to 3, the top two bits of a hash that wraps around in unsigned arithmetic. It depends on
// the position alone, so a picture gets the same grain each time.
int noise(uint32_t x, uint32_t y) {
    uint32_t hash = x * 0x9e3779b1 + y * 0x85ebca77;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6d;
    return int((hash ^ hash >> 13) * 0x297a2d39 >> 30);
}

} // namespace

Box Box::united(Box other) const {
    // An empty box gives way to the other, as its corner would otherwise stretch the result.
    if (empty() || other.empty())
        return empty() ? other : *this;
    const double left = std::min(x, other.x), bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
}

// Boxes that do not meet give a negative size: 0 to 10 against 20 to 30 has width -10. Check
// empty() before using the result.
Box Box::clipped(Box other) const {
    const double left = std::max(x, other.x), bottom = std::max(y, other.y);
    return {left, bottom, std::min(x + width, other.x + other.width) - left,
            std::min(y + height, other.y + other.height) - bottom};
}

Picture::Picture(Box box, double pixelsPerPoint) : density(pixelsPerPoint) {
    // At least one pixel, and 0.01 of tolerance, so that a rounding error such as 100.004 gives
    // 100 and not 101.
    const auto count = [&](double points) { return std::max(1, int(std::ceil(points * density - 0.01))); };
    const int columns = count(box.width), rows = count(box.height);
    if (std::max(columns, rows) > largestSide)
        fail("a picture of {} x {} is too large", columns, rows);
    // The area is taken from the whole pixels, so it can be slightly larger than the box asked
    // for: a width of 10.3 at density 1 becomes 11. It grows right and up, as the lower left
    // corner stays.
    area = {box.x, box.y, columns / density, rows / density};
    surface = Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows), cairo_surface_destroy);
}

uint32_t* Picture::pixels() const {
    // Finishes pending drawing before the memory is used. In this format a pixel has its alpha in
    // the top byte and its colours already multiplied by it, and rows follow each other without
    // padding.
    cairo_surface_flush(surface.get());
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()));
}

Pen Picture::pen() const {
    Pen pen(cairo_create(surface.get()), cairo_destroy);
    // Puts the top left of the area at pixel 0, 0. For a box of {0, 0, 10, 20} at density 2, the
    // point {0, 20} goes to row 0 and {0, 0} to row 40.
    cairo_scale(pen.get(), density, -density);
    cairo_translate(pen.get(), -area.x, -area.y - area.height);
    return pen;
}

// A pattern's matrix leads from the drawing to the image, so it is the one in pen(), with the
// offset subtracted to move the picture by it. The caller must destroy the result.
cairo_pattern_t* Picture::pattern(Vec offset) const {
    cairo_pattern_t* result = cairo_pattern_create_for_surface(surface.get());
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, density, -density);
    cairo_matrix_translate(&matrix, -area.x - offset.x, -area.y - area.height - offset.y);
    cairo_pattern_set_matrix(result, &matrix);
    cairo_pattern_set_filter(result, CAIRO_FILTER_BILINEAR);
    return result;
}

void Picture::paintOn(cairo_t* cr, double alpha) const {
    cairo_pattern_t* source = pattern({});
    cairo_set_source(cr, source);
    cairo_paint_with_alpha(cr, alpha);
    cairo_pattern_destroy(source);
}

// Uses just the picture's alpha and paints with the context's current source, so set the colour
// first.
void Picture::maskOn(cairo_t* cr, Vec offset) const {
    cairo_pattern_t* mask = pattern(offset);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
}

Picture Picture::placedAt(Vec corner) const {
    Picture result = *this;
    // One pixel now counts as one point, whatever the density was: 300 pixels that covered 150
    // points cover 300.
    result.density = 1;
    result.area = {corner.x, corner.y, double(width()), double(height())};
    return result;
}

Picture Picture::blurred(double radius) const {
    // Blurring loses the detail anyway, so it is done on few pixels.
    constexpr int pixelRadius = 2;
    // Picks the density at which two pixels span the radius: 0.2 for a radius of 10. The margin is
    // 5 pixels, and two passes reach 4. The radius must be above zero.
    Picture result(area.grown(2.5 * radius), pixelRadius / radius);
    {
        const Pen small = result.pen();
        paintOn(small.get());
    }
    uint32_t* data = result.pixels();
    std::vector<float> alpha(size_t(result.width()) * result.height());
    std::transform(data, data + alpha.size(), alpha.begin(), [](uint32_t pixel) { return float(pixel >> 24); });
    blur(alpha, result.width(), result.height(), pixelRadius);
    // Keeps alpha alone and leaves the colour black, which is enough for a mask.
    std::ranges::transform(alpha, data, [](float value) { return uint32_t(std::clamp(value, 0.f, 255.f)) << 24; });
    cairo_surface_mark_dirty(result.surface.get());
    return result;
}

void Picture::addGrain() {
    auto* bytes = reinterpret_cast<uint8_t*>(pixels());
    for (int y = 0, h = height(), w = width(); y < h; ++y)
        for (int x = 0; x < w; ++x, bytes += 4) {
            // Two noises of 0 to 3, in cells of 2 by 2 and 7 by 3 pixels, add up to a shift
            // between -3 and 3. All three colours get the same shift. The picture should be
            // opaque, since a stored colour must not exceed its alpha.
            const int grain = noise(x / 2, y / 2) + noise(x / 7 + 999, y / 3) - 3;
            for (int channel = 0; channel < 3; ++channel)
                bytes[channel] = uint8_t(std::clamp(bytes[channel] + grain, 0, 255));
        }
    cairo_surface_mark_dirty(surface.get());
}

bool Picture::opaque() const {
    return std::all_of(pixels(), pixels() + width() * height(), [](uint32_t pixel) { return pixel >> 24 == 255; });
}

bool Picture::ofOneColour() const {
    // There is always a first pixel, as the constructor makes at least one row and column.
    const uint32_t* first = pixels();
    return std::all_of(first, first + width() * height(), [&](uint32_t pixel) { return pixel == *first; });
}

std::string Picture::png() const {
    std::string file;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    const auto append = [](png_structp from, png_bytep data, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(from))->append(reinterpret_cast<char*>(data), size);
    };
    png_set_write_fn(writer, &file, append, [](png_structp) {});
    png_set_compression_level(writer, 2);
    png_set_filter(writer, 0, PNG_FILTER_SUB);
    png_set_IHDR(writer, info, width(), height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, 0, 0);
    png_write_info(writer, info);

    std::vector<uint8_t> row(size_t(width()) * 4);
    const uint32_t* pixel = pixels();
    for (int y = 0; y < height(); ++y) {
        for (size_t x = 0; x < row.size(); x += 4, ++pixel) {
            const uint32_t alpha = *pixel >> 24;
            for (int channel = 0; channel < 3; ++channel) {
                const uint32_t value = *pixel >> (16 - 8 * channel) & 255;
                // PNG wants colours that are not multiplied by alpha: 64 at alpha 128 becomes 127.
                // Alpha 0 is left out to avoid dividing by zero.
                row[x + channel] = uint8_t(alpha == 0 || alpha == 255 ? value : std::min(255u, value * 255 / alpha));
            }
            row[x + 3] = uint8_t(alpha);
        }
        png_write_row(writer, row.data());
    }
    png_write_end(writer, info);
    png_destroy_write_struct(&writer, &info);
    return file;
}

std::string Picture::jpeg() const {
    const std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
    // This is the largest size the encoder can need. With reallocation off it writes straight into
    // the string, then sets `size` to the length used, to which the string is cut.
    unsigned long size = tjBufSize(width(), height(), TJSAMP_420);
    std::string file(size, 0);
    auto* target = reinterpret_cast<unsigned char*>(file.data());
    // The pixel format ignores alpha, so see-through parts come out as if over black.
    if (tjCompress2(encoder.get(), reinterpret_cast<unsigned char*>(pixels()), width(), 0, height(), TJPF_BGRX, &target,
                    &size, TJSAMP_420, 86, TJFLAG_NOREALLOC) != 0)
        fail("cannot encode a JPEG: {}", tjGetErrorStr2(encoder.get()));
    file.resize(size);
    return file;
}

} // namespace sample
