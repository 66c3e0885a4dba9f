/*
 * Lays out the rows of an all-black picture as its PNG format packs them, and leaves the encoding
 * to pngWritten.
 */
#include "support/Pictures.h"

#include "support/PictureFiles.h"

std::string blackPng(int width, int height, bool asLargeAsItsPixels) {
    const auto columns = static_cast<std::size_t>(width);
    const auto rows = static_cast<std::size_t>(height);
    // Eight pixels share a byte and each row is rounded up: a width of 10 takes (10 + 7) / 8 = 2
    // bytes.
    if (!asLargeAsItsPixels)
        return pictures::pngWritten(width, height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                                    std::vector<std::uint8_t>((columns + 7) / 8 * rows));
    std::vector<std::uint8_t> pixels(4 * columns * rows);
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        pixels[alpha] = 255;
    return pictures::pngWritten(width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, pixels, {.stored = true});
}
