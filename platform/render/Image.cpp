#include "render/Image.h"

#include "base/Log.h"
#include "files/FileSystem.h"

#include <png.h>
#include <sys/mman.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <atomic>
#include <climits>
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

// Without a branch: (c * a + 127) / 255 is (x + 1 + (x >> 8)) >> 8 for x = c * a + 127, and an alpha of 0 or 255
// comes out as a division would have it.
void premultiplyPixels(std::uint8_t* pixel, std::uint8_t* const end) {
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

// The common kind of PNG, 8-bit RGB or RGBA without colour-space chunks and not interlaced, is read row by row with
// libpng's own calls, so that each row is premultiplied while it is in the cache and the zlib stream's checksum,
// which the chunks' checksums already cover, is skipped. libpng leaves these functions by a long jump on an error,
// so nothing in them has a destructor.

struct PngInput {
    const char* data;
    std::size_t size;
    const std::atomic<bool>* abandoned;
    std::size_t at = 0;
};

void readPngInput(png_structp png, png_bytep into, png_size_t length) {
    auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
    if (input->size - input->at < length)
        png_error(png, "truncated");
    if (input->abandoned && input->abandoned->load(std::memory_order_relaxed))
        png_error(png, "abandoned");
    std::memcpy(into, input->data + input->at, length);
    input->at += length;
}

/// Silent: a failure is told by the result.
struct PngReader {
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
        [](png_structp, png_const_charp) {});
    png_infop info = png ? png_create_info_struct(png) : nullptr;

    PngReader() = default;
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
};

struct PlainPng {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool isPlain = false;
    bool hasAlpha = false;
};

bool readPlainHeader(png_structp png, png_infop info, PlainPng* header) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    int depth = 0, type = 0, interlace = 0;
    png_get_IHDR(png, info, &header->width, &header->height, &depth, &type, &interlace, nullptr, nullptr);
    constexpr png_uint_32 colourChunks = PNG_INFO_gAMA | PNG_INFO_sRGB | PNG_INFO_iCCP | PNG_INFO_cHRM | PNG_INFO_tRNS;
    header->isPlain = depth == 8 && (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGBA) &&
                      interlace == PNG_INTERLACE_NONE && !png_get_valid(png, info, colourChunks);
    header->hasAlpha = type == PNG_COLOR_TYPE_RGBA;
    if (!header->isPlain)
        return true;
    if (!header->hasAlpha)
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    header->isPlain = png_get_rowbytes(png, info) == sizeof(Rgba) * header->width;
    return true;
}

bool readPlainRows(png_structp png, std::uint8_t* pixels, const PlainPng* header) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    const std::size_t stride = sizeof(Rgba) * header->width;
    for (png_uint_32 y = 0; y < header->height; ++y) {
        std::uint8_t* row = pixels + stride * y;
        png_read_row(png, row, nullptr);
        if (header->hasAlpha)
            premultiplyPixels(row, row + stride);
    }
    png_read_end(png, nullptr);
    return true;
}
} // namespace

/// Reads the decoders' results into an image and says what the file told of its alpha.
struct ImageDecoding {
    /// Nothing when the picture is not of the plain kind.
    static std::optional<std::optional<Image>> plainPng(std::string_view bytes, const std::atomic<bool>* abandoned) {
        const PngReader reader;
        png_structp png = reader.png;
        png_infop info = reader.info;
        if (!info)
            return std::nullopt;
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        PngInput input{bytes.data(), bytes.size(), abandoned};
        png_set_read_fn(png, &input, readPngInput);

        PlainPng header;
        if (!readPlainHeader(png, info, &header) || !header.isPlain || !isPlausibleSize(header.width, header.height))
            return std::nullopt;
        Image image(static_cast<int>(header.width), static_cast<int>(header.height));
        if (!readPlainRows(png, image.data(), &header))
            return std::optional<Image>();
        image.opaqueFromFile = !header.hasAlpha;
        return std::optional(std::move(image));
    }

    static std::optional<Image> png(std::string_view bytes, const std::atomic<bool>* abandoned) {
        if (auto plain = plainPng(bytes, abandoned))
            return std::move(*plain);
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

std::optional<Image> Image::decode(std::string_view bytes, const std::atomic<bool>* abandoned) {
    ++attempts;
    return isJpeg(bytes) ? ImageDecoding::jpeg(bytes) : ImageDecoding::png(bytes, abandoned);
}

std::optional<std::pair<int, int>> Image::measure(std::string_view bytes) {
    if (isJpeg(bytes)) {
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
        logUndecodable(path);
    return image;
}

void Image::logUndecodable(std::string_view path) {
    log("Cannot decode the picture {}", files::withinAssets(path));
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

void Image::releaseRows(int from, int to) {
    if (channels.size() < bigBlock)
        return;
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::size_t stride = sizeof(Rgba) * columns;
    const auto start = reinterpret_cast<std::uintptr_t>(data() + stride * from);
    const auto end = reinterpret_cast<std::uintptr_t>(data() + stride * to);
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t last = to == rows ? (end + page - 1) / page * page : end / page * page;
    if (first < last)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

void Image::premultiply() {
    premultiplyPixels(data(), data() + channels.size());
}

} // namespace engine
