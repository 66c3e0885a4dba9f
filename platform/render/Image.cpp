#include "render/Image.h"

#include "base/Log.h"
#include "files/FileSystem.h"

#include <png.h>
#include <sys/mman.h>
#include <turbojpeg.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

namespace engine {
namespace {

/// Keeps a damaged header from asking for gigabytes.
bool isPlausibleSize(std::int64_t width, std::int64_t height) {
    constexpr int longestSide = 8192;
    return width > 0 && height > 0 && width <= longestSide && height <= longestSide;
}

std::optional<Image> decodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) || !isPlausibleSize(png.width, png.height))
        return std::nullopt;

    const bool hasAlpha = png.format & PNG_FORMAT_FLAG_ALPHA;
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.data(), 0, nullptr))
        return std::nullopt;
    if (hasAlpha)
        image.premultiply();
    return image;
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0, height = 0, subsampling = 0, colorSpace = 0;
    if (tjDecompressHeader3(decoder.get(), data, bytes.size(), &width, &height, &subsampling, &colorSpace) != 0 ||
        !isPlausibleSize(width, height))
        return std::nullopt;

    Image image(width, height);
    if (tjDecompress2(decoder.get(), data, bytes.size(), image.data(), width, 0, height, TJPF_RGBA, 0) != 0)
        return std::nullopt;
    return image;
}

/// From here on a block is worth its own mapping.
constexpr std::size_t bigBlock = 128 * 1024;

} // namespace

std::uint8_t* PixelMemory::allocate(std::size_t bytes) {
    void* memory = bytes < bigBlock ? std::calloc(bytes, 1)
                                    : mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (!memory || memory == MAP_FAILED)
        throw std::bad_alloc();
    // Fresh pages are faulted in one by one as the decoder writes them; large ones come in far fewer faults.
    if (bytes >= bigBlock)
        madvise(memory, bytes, MADV_HUGEPAGE);
    return static_cast<std::uint8_t*>(memory);
}

void PixelMemory::deallocate(std::uint8_t* memory, std::size_t bytes) noexcept {
    if (bytes < bigBlock)
        std::free(memory);
    else
        munmap(memory, bytes);
}

Image::Image(int width, int height)
    : columns(width), rows(height), channels(sizeof(Rgba) * static_cast<std::size_t>(width) * height) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    return bytes.starts_with("\xff\xd8") ? decodeJpeg(bytes) : decodePng(bytes);
}

std::optional<std::pair<int, int>> Image::measure(std::string_view bytes) {
    if (bytes.starts_with("\xff\xd8")) {
        const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
        int width = 0, height = 0, subsampling = 0, colorSpace = 0;
        if (tjDecompressHeader3(decoder.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                &width, &height, &subsampling, &colorSpace) != 0)
            return std::nullopt;
        return std::pair{width, height};
    }
    png_image png{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    return std::pair{static_cast<int>(std::min<png_uint_32>(png.width, INT_MAX)),
                     static_cast<int>(std::min<png_uint_32>(png.height, INT_MAX))};
}

std::optional<Image> Image::fromFile(std::string_view path) {
    const auto bytes = files::read(path);
    if (!bytes)
        return std::nullopt;
    auto image = decode(*bytes);
    if (!image)
        log("Cannot decode the picture {}", files::withinAssets(path));
    return image;
}

std::span<Rgba> Image::row(int y) {
    return {reinterpret_cast<Rgba*>(data()) + std::ptrdiff_t{y} * columns, static_cast<std::size_t>(columns)};
}

std::span<const Rgba> Image::row(int y) const {
    return const_cast<Image*>(this)->row(y);
}

void Image::premultiply() {
    for (std::uint8_t *pixel = data(), *end = pixel + channels.size(); pixel != end; pixel += sizeof(Rgba)) {
        const std::uint8_t alpha = pixel[3];
        if (alpha == 0)
            std::memset(pixel, 0, sizeof(Rgba));
        else if (alpha != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = modulate(pixel[channel], alpha);
    }
}

} // namespace engine
