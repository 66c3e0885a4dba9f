#include "render/Image.h"

#include "base/Log.h"
#include "files/FileSystem.h"

#include <png.h>
#include <sys/mman.h>
#include <turbojpeg.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

/// Keeps a damaged header from asking for gigabytes.
bool isPlausibleSize(std::int64_t width, std::int64_t height) {
    constexpr int longestSide = 8192;
    return width > 0 && height > 0 && width <= longestSide && height <= longestSide;
}

std::atomic<std::size_t> attempts = 0;

bool isJpeg(std::string_view bytes) {
    return bytes.starts_with("\xff\xd8");
}

using PngReading = std::unique_ptr<png_image, decltype(&png_image_free)>;

/// Reads the header into `png`; false unless it is a PNG of a plausible size.
bool beginPng(png_image& png, std::string_view bytes) {
    return png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) && isPlausibleSize(png.width, png.height);
}

using JpegDecoder = std::unique_ptr<void, decltype(&tjDestroy)>;

std::optional<std::pair<int, int>> jpegSize(void* decoder, std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0, height = 0, subsampling = 0, colorSpace = 0;
    if (tjDecompressHeader3(decoder, data, bytes.size(), &width, &height, &subsampling, &colorSpace) != 0 ||
        !isPlausibleSize(width, height))
        return std::nullopt;
    return std::pair{width, height};
}

} // namespace

/// Reads the decoders' results into an image and says what the file told of its alpha.
struct ImageDecoding {
    static std::optional<Image> png(std::string_view bytes) {
        png_image png{.version = PNG_IMAGE_VERSION};
        const PngReading cleanUp(&png, png_image_free);
        if (!beginPng(png, bytes))
            return std::nullopt;

        const bool hasAlpha = png.format & PNG_FORMAT_FLAG_ALPHA;
        png.format = PNG_FORMAT_RGBA;
        png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        Image image(static_cast<int>(png.width), static_cast<int>(png.height));
        if (!png_image_finish_read(&png, nullptr, image.data(), 0, nullptr))
            return std::nullopt;
        if (hasAlpha)
            image.premultiply();
        image.opaqueFromFile = !hasAlpha;
        return image;
    }

    static std::optional<Image> jpeg(std::string_view bytes) {
        const JpegDecoder decoder(tjInitDecompress(), tjDestroy);
        const auto size = jpegSize(decoder.get(), bytes);
        if (!size)
            return std::nullopt;
        Image image(size->first, size->second);
        if (tjDecompress2(decoder.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                          image.data(), size->first, 0, size->second, TJPF_RGBA, 0) != 0)
            return std::nullopt;
        image.opaqueFromFile = true;
        return image;
    }
};

namespace {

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
    ++attempts;
    return isJpeg(bytes) ? ImageDecoding::jpeg(bytes) : ImageDecoding::png(bytes);
}

std::optional<Image> Image::fromFile(std::string_view path) {
    const auto bytes = files::read(path);
    if (!bytes)
        return std::nullopt;
    auto image = decode(*bytes);
    if (!image)
        logUndecodable(path);
    return image;
}

void Image::logUndecodable(std::string_view path) {
    log("Cannot decode the picture {}", files::withinAssets(path));
}

std::optional<std::pair<int, int>> Image::measure(std::string_view bytes) {
    if (isJpeg(bytes)) {
        const JpegDecoder decoder(tjInitDecompress(), tjDestroy);
        return jpegSize(decoder.get(), bytes);
    }
    png_image png{.version = PNG_IMAGE_VERSION};
    const PngReading cleanUp(&png, png_image_free);
    if (!beginPng(png, bytes))
        return std::nullopt;
    return std::pair{static_cast<int>(png.width), static_cast<int>(png.height)};
}

std::size_t Image::decodings() {
    return attempts;
}

std::span<Rgba> Image::row(int y) {
    return {reinterpret_cast<Rgba*>(data()) + std::ptrdiff_t{y} * columns, static_cast<std::size_t>(columns)};
}

std::span<const Rgba> Image::row(int y) const {
    return const_cast<Image*>(this)->row(y);
}

// Without a branch: (c * a + 127) / 255 is (x + 1 + (x >> 8)) >> 8 for x = c * a + 127, and an alpha of 0 or 255
// comes out as a division would have it.
void Image::premultiply() {
    std::uint8_t* pixel = data();
    std::uint8_t* const end = pixel + channels.size();
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i rounding = _mm_set1_epi16(127);
    const __m128i one = _mm_set1_epi16(1);
    const __m128i alphaLanes = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const auto scale = [&](__m128i pixels) {
        __m128i alpha = _mm_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3));
        alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(pixels, alpha), rounding);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)), 8);
    };
    for (; end - pixel >= 16; pixel += 16) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
        const __m128i scaled =
            _mm_packus_epi16(scale(_mm_unpacklo_epi8(pixels, zero)), scale(_mm_unpackhi_epi8(pixels, zero)));
        const __m128i kept = _mm_or_si128(_mm_andnot_si128(alphaLanes, scaled), _mm_and_si128(alphaLanes, pixels));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), kept);
    }
#endif
    for (; pixel != end; pixel += sizeof(Rgba)) {
        const unsigned alpha = pixel[3];
        for (int channel = 0; channel < 3; ++channel) {
            const unsigned product = pixel[channel] * alpha + 127;
            pixel[channel] = static_cast<std::uint8_t>((product + 1 + (product >> 8)) >> 8);
        }
    }
}

} // namespace engine
