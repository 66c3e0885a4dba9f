#include "render/Image.h"

#include "base/Log.h"
#include "files/FileSystem.h"

#include <png.h>
#include <sys/mman.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

/// The longest side that the decoders take, which keeps a damaged header from asking for gigabytes.
constexpr int longestSide = 8192;

bool isPlausibleSize(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= longestSide && height <= longestSide;
}

/// Why a header with a side longer than the decoders take is refused; nothing for one that has no pixels at all.
void refuseSize(std::int64_t width, std::int64_t height, std::string* refusal) {
    if (refusal && width > 0 && height > 0)
        *refusal = fmt::format("{} x {} has a side longer than {} pixels", width, height, longestSide);
}

std::atomic<std::size_t> attempts = 0;

bool isJpeg(std::string_view bytes) {
    return bytes.starts_with("\xff\xd8");
}

/// value * by / 255, rounded, without a division: (x + 127) / 255 is (y + 1 + (y >> 8)) >> 8 for y = x + 127, and a
/// factor of 0 or 255 comes out as a division would have it.
std::uint8_t scaledBy(unsigned value, unsigned by) {
    const unsigned product = value * by + 127;
    return static_cast<std::uint8_t>((product + 1 + (product >> 8)) >> 8);
}

using JpegDecoder = std::unique_ptr<void, decltype(&tjDestroy)>;

struct JpegHeader {
    int width = 0;
    int height = 0;
    int colorSpace = -1;
};

/// The library reads past a warning, such as stray bytes between two markers, and says so; a header that it read so is
/// as good as any.
std::optional<JpegHeader> readJpegHeader(void* decoder, std::string_view bytes) {
    JpegHeader header;
    int subsampling = 0;
    if (tjDecompressHeader3(decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &header.width,
                            &header.height, &subsampling, &header.colorSpace) != 0 &&
        tjGetErrorCode(decoder) != TJERR_WARNING)
        return std::nullopt;
    if (header.width <= 0 || header.height <= 0 || header.colorSpace < 0)
        return std::nullopt;
    return header;
}

/// The library's own bound on the scans of a progressive JPEG. Each scan passes over every block of the picture, so a
/// file of 200 kB that repeats one scan ten thousand times took seconds; encoders write about ten, a few dozen at most.
constexpr int scanLimit = 500;

/// Nothing when the library cannot decode the picture; else what it warned of, if anything.
std::optional<std::string> decompressed(void* decoder, std::string_view bytes, std::uint8_t* pixels,
                                        const JpegHeader& header, TJPF format) {
    if (tjDecompress2(decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), pixels, header.width,
                      0, header.height, format, TJFLAG_LIMITSCANS) == 0)
        return "";
    if (tjGetErrorCode(decoder) != TJERR_WARNING)
        return std::nullopt;
    return tjGetErrorStr2(decoder);
}

/// What the markers of a JPEG say of its scans, read as the library reads them, without decoding any: the library stops
/// at the end marker, and without one takes the end of the data for a cut in the image data, so it cannot tell a file
/// that lacks only its end marker from one cut between two scans.
struct JpegLayout {
    int scans = 0;
    /// Whether its scans give each coefficient of each component all its bits.
    bool complete = false;
    /// Just past the end marker; npos without one.
    std::size_t end = std::string_view::npos;
};

/// The next marker from `at` on, past fill bytes, stuffed zeros and, within a scan's data, the restart markers; npos
/// when the data ends first.
std::size_t nextMarker(std::string_view bytes, std::size_t at, bool inScan) {
    for (;;) {
        at = bytes.find('\xff', at);
        if (at == std::string_view::npos)
            return at;
        while (at + 1 < bytes.size() && bytes[at + 1] == '\xff')
            ++at;
        if (at + 1 >= bytes.size())
            return std::string_view::npos;
        const auto code = static_cast<std::uint8_t>(bytes[at + 1]);
        if (code != 0 && !(inScan && code >= 0xd0 && code <= 0xd7))
            return at;
        at += 2;
    }
}

JpegLayout jpegLayout(std::string_view bytes) {
    constexpr int maxComponents = 10, coefficients = 64;
    struct Component {
        std::uint8_t id;
        /// The lowest bit that each coefficient has been given, -1 for none.
        std::array<int, coefficients> bits;
    };
    std::vector<Component> components;
    bool progressive = false;
    JpegLayout layout;
    const auto byteAt = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    for (std::size_t at = nextMarker(bytes, 2, false); at != std::string_view::npos;) {
        const std::uint8_t code = byteAt(at + 1);
        if (code == 0xd9) {
            layout.end = at + 2;
            break;
        }
        // Markers without a segment.
        if (code == 0x01 || (code >= 0xd0 && code <= 0xd8)) {
            at = nextMarker(bytes, at + 2, false);
            continue;
        }
        if (at + 4 > bytes.size())
            break;
        const std::size_t length = std::size_t{byteAt(at + 2)} << 8 | byteAt(at + 3);
        const std::size_t segment = at + 4, next = at + 2 + length;
        if (length < 2 || next > bytes.size())
            break;
        const bool isFrame = code >= 0xc0 && code <= 0xcf && code != 0xc4 && code != 0xc8 && code != 0xcc;
        if (isFrame && components.empty() && length >= 8) {
            progressive = code == 0xc2 || code == 0xc6 || code == 0xca || code == 0xce;
            const int count = std::min<int>(byteAt(segment + 5), maxComponents);
            for (int index = 0; index < count && segment + 6 + 3 * index < next; ++index)
                components.push_back({byteAt(segment + 6 + 3 * index), {}});
            for (Component& component : components)
                component.bits.fill(-1);
        }
        if (code != 0xda) {
            at = nextMarker(bytes, next, false);
            continue;
        }
        ++layout.scans;
        const int count = length >= 3 ? byteAt(segment) : 0;
        if (length == 6 + 2 * std::size_t(count)) {
            const std::size_t spectrum = segment + 1 + 2 * count;
            // A sequential scan gives its components everything.
            const int first = progressive ? byteAt(spectrum) : 0;
            const int last = progressive ? std::min<int>(byteAt(spectrum + 1), coefficients - 1) : coefficients - 1;
            const int lowBit = progressive ? byteAt(spectrum + 2) & 0x0f : 0;
            for (int index = 0; index < count; ++index)
                for (Component& component : components)
                    if (component.id == byteAt(segment + 1 + 2 * index))
                        for (int coefficient = first; coefficient <= last; ++coefficient)
                            component.bits[coefficient] = lowBit;
        }
        at = nextMarker(bytes, next, true);
    }
    layout.complete = !components.empty() && std::ranges::all_of(components, [](const Component& component) {
        return std::ranges::all_of(component.bits, [](int bit) { return bit == 0; });
    });
    return layout;
}

/// Whether what follows the end marker is more than the zeros or fill bytes that some tools pad a file with.
bool hasDataPast(std::string_view bytes, std::size_t end) {
    return bytes.find_first_not_of(std::string_view("\0\xff", 2), end) != std::string_view::npos;
}

/// Whether the library's warning means that the data ran out before the picture was whole.
bool isCutShort(std::string_view warning) {
    constexpr std::string_view ranOut = "remature end";
    return warning.find(ranOut) != std::string_view::npos;
}

/// CMYK JPEGs are stored the Adobe way, each ink inverted, so that a channel times the key's is the colour.
void cmykToRgba(std::uint8_t* pixel, std::uint8_t* const end) {
    for (; pixel != end; pixel += sizeof(Rgba)) {
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = scaledBy(pixel[channel], pixel[3]);
        pixel[3] = 0xff;
    }
}

// The vector steps scale as `scaledBy` does, eight channels at a time.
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
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = scaledBy(pixel[channel], pixel[3]);
    }
}

// PNGs are read row by row with libpng's own calls, so that each row is premultiplied while it is in the cache and the
// zlib stream's checksum, which the chunks' checksums already cover, is skipped. Reading stops once the last row is in:
// libpng would go on inflating whatever the stream holds past it, however much that is, where now it inflates no more
// than the one step of 8 kB that it read ahead. libpng leaves these functions by a long jump on an error, so nothing
// in them has a destructor.

struct PngInput {
    const char* data;
    std::size_t size;
    const std::atomic<bool>* abandoned;
    /// Until the header is read, no row is due.
    png_uint_32 height = PNG_UINT_32_MAX;
    std::size_t at = 0;
};

/// libpng counts the rows of each pass, and the passes of an interlaced picture, past the end once all are in.
bool rowsAreComplete(png_structp png, png_uint_32 height) {
    return png_get_current_pass_number(png) >= 7 || png_get_current_row_number(png) >= height;
}

void readPngInput(png_structp png, png_bytep into, png_size_t length) {
    auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
    if (rowsAreComplete(png, input->height))
        png_error(png, "complete");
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

    PngReader() {
        // Of the chunks before the rows the book uses the colour-space ones (and tRNS, which libpng always reads). Any
        // other is skipped unread: a file within the download limit may hold a thousand compressed texts or colour
        // profiles of megabytes each, which libpng would inflate one by one, or suggested palettes that it would keep.
        static constexpr png_byte used[] = "gAMA\0sRGB\0cHRM";
        if (png) {
            png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
            png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, used, 3);
        }
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
};

struct PngHeader {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool hasAlpha = false;
    int passes = 1;
    bool isRgba = false;
};

bool readPngHeader(png_structp png, png_infop info, PngHeader* header) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    int depth = 0, type = 0, interlace = 0;
    png_get_IHDR(png, info, &header->width, &header->height, &depth, &type, &interlace, nullptr, nullptr);
    header->hasAlpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    // The common kind, 8-bit RGB or RGBA without colour-space chunks, needs no conversion; the others are converted as
    // libpng's simplified reader converts them, to 8-bit sRGB with straight alpha.
    constexpr png_uint_32 colourChunks = PNG_INFO_gAMA | PNG_INFO_sRGB | PNG_INFO_cHRM | PNG_INFO_tRNS;
    const bool isPlain = depth == 8 && (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGBA) &&
                         !png_get_valid(png, info, colourChunks);
    if (!isPlain) {
        png_set_expand(png);
        if (!(type & PNG_COLOR_MASK_COLOR))
            png_set_gray_to_rgb(png);
        png_set_scale_16(png);
        png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    }
    if (!header->hasAlpha)
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    header->passes = interlace == PNG_INTERLACE_NONE ? 1 : png_set_interlace_handling(png);
    png_read_update_info(png, info);
    header->isRgba = png_get_rowbytes(png, info) == sizeof(Rgba) * header->width;
    return true;
}

struct PngRows {
    std::uint8_t* pixels;
    std::size_t stride;
    png_uint_32 height;
    int passes;
    bool premultiplied;
    /// Rows that are whole, and premultiplied if they are to be.
    png_uint_32 done = 0;
};

void finishRows(PngRows* rows, png_uint_32 to) {
    if (rows->premultiplied)
        premultiplyPixels(rows->pixels + rows->stride * rows->done, rows->pixels + rows->stride * to);
    rows->done = to;
}

bool readPngRows(png_structp png, PngRows* rows) {
    if (setjmp(png_jmpbuf(png))) {
        // Whatever failed came after the last row: the picture is whole.
        if (!rowsAreComplete(png, rows->height))
            return false;
        finishRows(rows, rows->height);
        return true;
    }
    for (int pass = 0; pass < rows->passes; ++pass)
        for (png_uint_32 y = 0; y < rows->height; ++y) {
            png_read_row(png, rows->pixels + rows->stride * y, nullptr);
            // In the last pass, a row is whole once it is read.
            if (pass == rows->passes - 1)
                finishRows(rows, y + 1);
        }
    return true;
}

struct PngRowsSize {
    /// Of the filtered rows, each pass of an interlaced picture apart: what its compressed data inflates to.
    std::uint64_t bytes = 0;
    /// Rows of all passes together.
    std::uint64_t rows = 0;
};

PngRowsSize pngRowsSize(std::uint64_t width, std::uint64_t height, int bitsPerPixel, bool interlaced) {
    struct Pass {
        std::uint64_t x, y, dx, dy;
    };
    constexpr Pass whole[] = {{0, 0, 1, 1}};
    constexpr Pass adam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                              {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    PngRowsSize size;
    for (const Pass& pass : interlaced ? std::span<const Pass>(adam7) : std::span<const Pass>(whole)) {
        const std::uint64_t columns = width > pass.x ? (width - pass.x + pass.dx - 1) / pass.dx : 0;
        const std::uint64_t rows = height > pass.y ? (height - pass.y + pass.dy - 1) / pass.dy : 0;
        if (columns > 0) {
            size.bytes += rows * (1 + (columns * bitsPerPixel + 7) / 8);
            size.rows += rows;
        }
    }
    return size;
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    const auto* byte = reinterpret_cast<const std::uint8_t*>(bytes.data() + at);
    return std::uint32_t{byte[0]} << 24 | std::uint32_t{byte[1]} << 16 | std::uint32_t{byte[2]} << 8 | byte[3];
}
} // namespace

/// Reads the decoders' results into an image and says what the file told of its alpha.
struct ImageDecoding {
    static std::optional<Image> png(std::string_view bytes, const std::atomic<bool>* abandoned, std::string* refusal) {
        if (Image::hasExcessData(bytes)) {
            if (refusal)
                *refusal = fmt::format("its data runs far past what {} x {} takes", bigEndian(bytes, 16),
                                       bigEndian(bytes, 20));
            return std::nullopt;
        }
        const PngReader reader;
        png_structp png = reader.png;
        png_infop info = reader.info;
        if (!info)
            return std::nullopt;
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        PngInput input{bytes.data(), bytes.size(), abandoned};
        png_set_read_fn(png, &input, readPngInput);

        PngHeader header;
        if (!readPngHeader(png, info, &header) || !header.isRgba)
            return std::nullopt;
        if (!isPlausibleSize(header.width, header.height))
            return refuseSize(header.width, header.height, refusal), std::nullopt;
        Image image(static_cast<int>(header.width), static_cast<int>(header.height));
        input.height = header.height;
        PngRows rows{image.data(), sizeof(Rgba) * header.width, header.height, header.passes, header.hasAlpha};
        if (!readPngRows(png, &rows))
            return std::nullopt;
        image.opaqueFromFile = !header.hasAlpha;
        return image;
    }

    static std::optional<Image> jpeg(std::string_view bytes, std::string* refusal) {
        const JpegDecoder decoder(tjInitDecompress(), tjDestroy);
        const auto header = readJpegHeader(decoder.get(), bytes);
        if (!header)
            return std::nullopt;
        if (!isPlausibleSize(header->width, header->height))
            return refuseSize(header->width, header->height, refusal), std::nullopt;
        const JpegLayout layout = jpegLayout(bytes);
        // Refused before the library spends its time on as many scans as it takes.
        if (layout.scans > scanLimit) {
            if (refusal)
                *refusal = fmt::format("it has more than {} scans", scanLimit);
            return std::nullopt;
        }
        const bool isCmyk = header->colorSpace == TJCS_CMYK || header->colorSpace == TJCS_YCCK;
        // The library takes the end of the data for a picture cut short, also where only the end marker is missing:
        // given one, it tells the two apart.
        constexpr std::string_view endMarker = "\xff\xd9";
        const bool isUnended = layout.end == std::string_view::npos;
        std::string ended;
        if (isUnended) {
            ended.reserve(bytes.size() + endMarker.size());
            ended.append(bytes).append(endMarker);
        }
        Image image(header->width, header->height);
        auto damage = decompressed(decoder.get(), isUnended ? ended : bytes, image.data(), *header,
                                   isCmyk ? TJPF_CMYK : TJPF_RGBA);
        if (!damage || isCutShort(*damage))
            return std::nullopt;
        std::string found;
        if (isUnended && !layout.complete)
            found = layout.scans == 1 ? "cut short after its first scan"
                                      : fmt::format("cut short after its first {} scans", layout.scans);
        else if (isUnended)
            found = "no end marker";
        else if (hasDataPast(bytes, layout.end))
            found = "data after its end marker";
        if (!found.empty())
            damage = damage->empty() ? found : fmt::format("{}; {}", found, *damage);
        if (isCmyk)
            cmykToRgba(image.data(), image.data() + image.channels.size());
        image.opaqueFromFile = true;
        image.damaged = std::move(*damage);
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
    return decode(bytes, abandoned, nullptr);
}

std::optional<Image> Image::decode(std::string_view bytes, const std::atomic<bool>* abandoned, std::string* refusal) {
    ++attempts;
    return isJpeg(bytes) ? ImageDecoding::jpeg(bytes, refusal) : ImageDecoding::png(bytes, abandoned, refusal);
}

std::optional<std::pair<int, int>> Image::measure(std::string_view bytes) {
    if (isJpeg(bytes)) {
        const JpegDecoder decoder(tjInitDecompress(), tjDestroy);
        const auto header = readJpegHeader(decoder.get(), bytes);
        if (!header)
            return std::nullopt;
        return std::pair{header->width, header->height};
    }
    // Read as a decoding reads it, so that what a decoding skips is skipped here too.
    const PngReader reader;
    PngInput input{bytes.data(), bytes.size(), nullptr};
    PngHeader header;
    if (!reader.info)
        return std::nullopt;
    png_set_read_fn(reader.png, &input, readPngInput);
    if (!readPngHeader(reader.png, reader.info, &header))
        return std::nullopt;
    return std::pair{static_cast<int>(std::min<png_uint_32>(header.width, INT_MAX)),
                     static_cast<int>(std::min<png_uint_32>(header.height, INT_MAX))};
}

std::optional<Image> Image::fromFile(std::string_view path) {
    const auto bytes = files::read(path);
    if (!bytes)
        return std::nullopt;
    std::string refusal;
    auto image = decode(*bytes, nullptr, &refusal);
    if (!image)
        logUndecodable(path, refusal);
    else
        logDamage(path, image->damage());
    return image;
}

void Image::logUndecodable(std::string_view path, std::string_view refusal) {
    if (refusal.empty())
        log("Cannot decode the picture {}", files::withinAssets(path));
    else
        log("Cannot decode the picture {}: {}", files::withinAssets(path), refusal);
}

void Image::logDamage(std::string_view path, std::string_view damage) {
    if (!damage.empty())
        log("Decoded the damaged picture {}: {}", files::withinAssets(path), damage);
}

bool Image::hasExcessData(std::string_view bytes) {
    constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    constexpr std::size_t header = 8 + 8 + 13;
    if (!bytes.starts_with(signature) || bytes.size() < header || bytes.substr(12, 4) != "IHDR")
        return false;
    const std::uint32_t width = bigEndian(bytes, 16), height = bigEndian(bytes, 20);
    const auto depth = static_cast<std::uint8_t>(bytes[24]), type = static_cast<std::uint8_t>(bytes[25]);
    constexpr int channelsOfType[] = {1, 0, 3, 1, 2, 0, 4};
    const int channels = type < std::size(channelsOfType) ? channelsOfType[type] : 0;
    // The decoder refuses these anyway.
    if (!isPlausibleSize(width, height) || channels == 0 || depth == 0 || depth > 16)
        return false;
    const PngRowsSize rows = pngRowsSize(width, height, channels * depth, bytes[28] != 0);
    // Stored blocks, deflate's worst, add 5 bytes to each 64 KiB, and an encoder's fixed codes an eighth at most: a
    // quarter more and 64 KiB leave room for any encoder's output. A writer may also flush after each row, which ends
    // the row's block (as stored, 5 bytes at most beyond its data) and adds an empty stored one (5 bytes at most).
    constexpr std::uint64_t flush = 10;
    const std::uint64_t bound = rows.bytes + rows.bytes / 4 + rows.rows * flush + (64 << 10);
    std::uint64_t data = 0;
    for (std::uint64_t at = 8; at + 8 <= bytes.size();) {
        const std::uint32_t length = bigEndian(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IEND")
            break;
        if (type == "IDAT" && (data += length) > bound)
            return true;
        at += std::uint64_t{12} + length;
    }
    return false;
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
