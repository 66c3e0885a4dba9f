/*
 * Holds RGBA pixels, painted by a function or read from the framebuffer, and can shrink them or
 * write them as PNG. Row 0 is the bottom one, as glReadPixels delivers it, and only savePng turns
 * the order round.
 */
#include "drive/Picture.h"

#include <GLES2/gl2.h>
#include <png.h>

#include <algorithm>
#include <cmath>

namespace drive {

using engine::Rgba;

Picture::Picture(int width, int height, const std::function<Rgba(int, int)>& paint) : columns(width), rows(height) {
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(paint(x, y));
}

Picture Picture::ofFramebuffer(int width, int height) {
    Picture picture;
    picture.columns = width;
    picture.rows = height;
    picture.pixels.resize(static_cast<std::size_t>(width) * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // Blending leaves arbitrary alpha behind, which would make the saved image partly transparent.
    for (Rgba& pixel : picture.pixels)
        pixel.a = 255;
    return picture;
}

Rgba Picture::at(int x, int y) const {
    // Coordinates outside take the nearest edge pixel; the picture must have at least one.
    return pixels[std::clamp(y, 0, rows - 1) * columns + std::clamp(x, 0, columns - 1)];
}

Picture Picture::reduced(float scale) const {
    // Never larger than the source, so each block below covers at least one pixel and count is not
    // zero. Ten columns reduced to four start at 0, 2, 5 and 7.
    const int width = std::clamp<int>(std::lround(columns * scale), 1, columns);
    const int height = std::clamp<int>(std::lround(rows * scale), 1, rows);
    return Picture(width, height, [&](int x, int y) {
        std::uint32_t r = 0, g = 0, b = 0, a = 0, count = 0;
        for (int row = y * rows / height; row < (y + 1) * rows / height; ++row) {
            for (int column = x * columns / width; column < (x + 1) * columns / width; ++column, ++count) {
                const Rgba pixel = pixels[row * columns + column];
                r += pixel.r;
                g += pixel.g;
                b += pixel.b;
                a += pixel.a;
            }
        }
        const auto mean = [count](std::uint32_t sum) { return static_cast<std::uint8_t>(sum / count); };
        return Rgba{mean(r), mean(g), mean(b), mean(a)};
    });
}

bool Picture::savePng(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(columns),
                    .height = static_cast<png_uint_32>(rows),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // A negative stride tells libpng that the buffer starts with the bottom row. It counts
    // components, here bytes: 100 columns give -400.
    const int bottomUpStride = -4 * columns;
    return png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), bottomUpStride, nullptr) != 0;
}

} // namespace drive
