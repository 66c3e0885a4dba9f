#include "support/Pictures.h"

#include <png.h>

#include <vector>

std::string blackPng(int width, int height, bool asLargeAsItsPixels) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &bytes,
        [](png_structp writing, png_bytep data, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(writing))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    if (asLargeAsItsPixels) {
        png_set_compression_level(png, 0);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    }
    png_set_IHDR(png, info, width, height, asLargeAsItsPixels ? 8 : 1,
                 asLargeAsItsPixels ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(asLargeAsItsPixels ? 4 * static_cast<std::size_t>(width) : (width + 7) / 8, 0);
    if (asLargeAsItsPixels)
        for (std::size_t i = 3; i < row.size(); i += 4)
            row[i] = 255;
    for (int y = 0; y < height; ++y)
        png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}
