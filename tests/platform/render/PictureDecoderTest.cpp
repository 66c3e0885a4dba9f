#include "render/PictureDecoder.h"

#include "drive/Picture.h"
#include "render/TexturesAhead.h"
#include "support/Damage.h"
#include "support/PictureFiles.h"
#include "support/SceneWithAssets.h"

#include <png.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <thread>

using namespace engine;
using namespace testing;

namespace {

class Pictures : public SceneWithAssets {
protected:
    /// Large enough together to fill the decoders' budget, so that they wait for the main thread to take some.
    void writeMany(int count) {
        for (int index = 0; index < count; ++index) {
            const auto shade = static_cast<std::uint8_t>(20 * index);
            names.push_back(fmt::format("p{}.png", index));
            ASSERT_TRUE(drive::Picture(2048, 1024, [&](int x, int y) {
                            return x < 64 && y < 64 ? Rgba{} : Rgba{shade, 40, 200, static_cast<std::uint8_t>(x)};
                        }).savePng(assets / names.back()));
        }
    }

    static void expectSame(const DecodedPicture& decoded, const std::string& path) {
        const auto direct = Image::fromFile(path);
        ASSERT_TRUE(direct);
        ASSERT_EQ(decoded.image.width(), direct->width());
        ASSERT_EQ(decoded.image.height(), direct->height());
        EXPECT_EQ(std::memcmp(decoded.image.data(), direct->data(), sizeof(Rgba) * direct->width() * direct->height()),
                  0)
            << path;
        const Texture::Ink ink = Texture::inkOf(*direct);
        EXPECT_EQ(decoded.ink.opaque, ink.opaque);
        EXPECT_EQ(decoded.ink.bounds, ink.bounds);
        EXPECT_EQ(decoded.ink.boxes.size(), ink.boxes.size());
    }

    std::vector<std::string> names;
};

} // namespace

TEST_F(Pictures, PremultiplyingRoundsEveryChannelAsModulateDoes) {
    Image image(256, 256);
    for (int alpha = 0; alpha < 256; ++alpha)
        for (int value = 0; value < 256; ++value)
            image.row(alpha)[value] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(255 - value),
                                       static_cast<std::uint8_t>(value / 2), static_cast<std::uint8_t>(alpha)};
    image.premultiply();
    int wrong = 0;
    for (int alpha = 0; alpha < 256; ++alpha)
        for (int value = 0; value < 256; ++value) {
            const auto a = static_cast<std::uint8_t>(alpha);
            const Rgba expected{modulate(static_cast<std::uint8_t>(value), a),
                                modulate(static_cast<std::uint8_t>(255 - value), a),
                                modulate(static_cast<std::uint8_t>(value / 2), a), a};
            wrong += image.row(alpha)[value] != expected;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Pictures, AheadTheyDecodeOnceAndComeOutAsDecodedHereInAnyOrder) {
    writeMany(10);
    const std::size_t before = Image::decodings();
    {
        PictureDecoder::Batch batch;
        for (const std::string& name : names) {
            batch.add(name);
            batch.add(name);
        }
        batch.add("gone.png");
        for (int index = 9; index >= 0; --index) {
            const auto decoded = PictureDecoder::instance().take(names[index]);
            ASSERT_TRUE(decoded);
            expectSame(*decoded, names[index]);
        }
        EXPECT_EQ(Image::decodings() - before, 10u * 2) << "each once ahead, then once here to compare";
    }
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_FALSE(PictureDecoder::instance().take("gone.png"));
    EXPECT_THAT(reports, ElementsAre("missing file gone.png"));

    // What a batch leaves untaken, decoded or not, is forgotten, and taken later it is decoded afresh.
    for (int ended = 0; ended < 3; ++ended) {
        PictureDecoder::Batch batch;
        for (const std::string& name : names)
            batch.add(name);
        if (ended == 1)
            PictureDecoder::instance().take(names[5]);
    }
    const auto late = PictureDecoder::instance().take(names[0]);
    ASSERT_TRUE(late);
    expectSame(*late, names[0]);
}

TEST_F(Pictures, ADamagedOneAmongGoodOnesIsLoggedOnceWhenTaken) {
    writeMany(3);
    std::string bytes = bytesOf(assets / names[1]);
    writeAsset(names[1], bytes.substr(0, bytes.size() / 2));
    PictureDecoder::Batch batch;
    for (const std::string& name : names)
        batch.add(name);
    EXPECT_TRUE(PictureDecoder::instance().take(names[0]));
    EXPECT_THAT(reports, IsEmpty()) << "nothing is said before its turn";
    EXPECT_FALSE(PictureDecoder::instance().take(names[1]));
    EXPECT_TRUE(PictureDecoder::instance().take(names[2]));
    EXPECT_THAT(reports, ElementsAre("log Cannot decode the picture p1.png"));
}

TEST_F(Pictures, EachKindOfPngDecodesAsLibpngsOwnReaderHasIt) {
    constexpr unsigned width = 37, height = 23; // Rows that end between two whole steps of four pixels.
    std::vector<std::uint8_t> straight;
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            straight.insert(straight.end(), {static_cast<std::uint8_t>(7 * x), static_cast<std::uint8_t>(11 * y),
                                             static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(x * 7 + y)});
    const auto convert = [&](const std::string& file, png_uint_32 format) {
        png_image reading{.version = PNG_IMAGE_VERSION};
        EXPECT_TRUE(png_image_begin_read_from_memory(&reading, file.data(), file.size()));
        reading.format = format;
        std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(reading));
        EXPECT_TRUE(png_image_finish_read(&reading, nullptr, pixels.data(), 0, nullptr));
        png_image_free(&reading);
        return pixels;
    };
    const auto write = [&](const std::vector<std::uint8_t>& pixels, png_uint_32 format) {
        return pictures::pngOf({.version = PNG_IMAGE_VERSION, .width = width, .height = height, .format = format},
                               pixels);
    };
    // As most tools write them: without the colour-space chunks that libpng's writer adds.
    const auto plain = [](const std::string& file) {
        std::string kept = file.substr(0, 8);
        for (std::size_t at = 8; at + 12 <= file.size();) {
            const auto length = static_cast<std::size_t>(png_get_uint_32(reinterpret_cast<png_const_bytep>(&file[at])));
            const std::string type = file.substr(at + 4, 4);
            if (type != "sRGB" && type != "gAMA" && type != "cHRM")
                kept += file.substr(at, length + 12);
            at += length + 12;
        }
        return kept;
    };
    const std::string rgba = write(straight, PNG_FORMAT_RGBA);
    // Plain 8-bit RGBA and RGB are read row by row, the others by libpng's general reader.
    for (const auto& [format, isPlain] :
         std::initializer_list<std::pair<png_uint_32, bool>>{{PNG_FORMAT_RGBA, true},
                                                             {PNG_FORMAT_RGB, true},
                                                             {PNG_FORMAT_RGBA, false},
                                                             {PNG_FORMAT_GA, false},
                                                             {PNG_FORMAT_GRAY, true},
                                                             {PNG_FORMAT_RGB, false},
                                                             {PNG_FORMAT_LINEAR_Y, false},
                                                             {PNG_FORMAT_LINEAR_RGB_ALPHA, false}}) {
        const std::string written = format == PNG_FORMAT_RGBA ? rgba : write(convert(rgba, format), format);
        const std::string file = isPlain ? plain(written) : written;
        const std::vector<std::uint8_t> expected = convert(file, PNG_FORMAT_RGBA);
        const auto image = Image::decode(file);
        ASSERT_TRUE(image) << format;
        int wrong = 0;
        for (unsigned y = 0; y < height; ++y)
            for (unsigned x = 0; x < width; ++x) {
                const std::uint8_t* pixel = &expected[4 * (y * width + x)];
                const std::uint8_t alpha = pixel[3];
                wrong += image->row(static_cast<int>(y))[x] !=
                         Rgba{modulate(pixel[0], alpha), modulate(pixel[1], alpha), modulate(pixel[2], alpha), alpha};
            }
        EXPECT_EQ(wrong, 0) << format << (isPlain ? " plain" : "");
        EXPECT_EQ(image->isOpaqueFromFile(), !(format & PNG_FORMAT_FLAG_ALPHA)) << format;
    }
}

namespace {

/// Decoded with the bytes from `from` to `to` unreadable, as far as whole pages go: a read there ends the test.
std::optional<Image> decodedWithout(const std::string& bytes, std::size_t from, std::size_t to) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t size = (bytes.size() + page - 1) / page * page;
    auto* memory = static_cast<char*>(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    std::memcpy(memory, bytes.data(), bytes.size());
    const std::size_t first = (from + page - 1) / page * page, last = to / page * page;
    EXPECT_LT(first, last) << "nothing is guarded";
    EXPECT_EQ(mprotect(memory + first, last - first, PROT_NONE), 0);
    auto image = Image::decode({memory, bytes.size()});
    munmap(memory, size);
    return image;
}

} // namespace

// libpng inflates a picture's stream to its end, past the last row: a stream that runs on for gigabytes held the page
// for most of a minute. Past what the rows take, and the one step that libpng reads ahead, nothing is read.
TEST_F(Pictures, APngIsReadNoFurtherThanItsRows) {
    constexpr unsigned width = 37, height = 23;
    std::vector<std::uint8_t> rgba, indices;
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(7 * x), static_cast<std::uint8_t>(11 * y),
                                     static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(x * 7 + y)});
            indices.push_back(static_cast<std::uint8_t>((x + y) % 4));
        }
    std::vector<std::uint8_t> grey(rgba.begin(), rgba.begin() + width * height);
    const std::uint8_t colourMap[] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 20, 40, 60, 255};
    const png_image rgbaImage{
        .version = PNG_IMAGE_VERSION, .width = width, .height = height, .format = PNG_FORMAT_RGBA};
    png_image greyImage = rgbaImage, mappedImage = rgbaImage;
    greyImage.format = PNG_FORMAT_GRAY;
    mappedImage.format = PNG_FORMAT_RGBA_COLORMAP;
    mappedImage.colormap_entries = 4;
    struct Kind {
        const char* name;
        std::string file;
    };
    const std::vector<Kind> kinds{
        {"RGBA with colour-space chunks", pictures::pngOf(rgbaImage, rgba)},
        {"grey", pictures::pngOf(greyImage, grey)},
        {"palette", pictures::pngOf(mappedImage, indices, colourMap)},
        {"interlaced", pictures::pngWritten(width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7, rgba)},
    };
    std::vector<pictures::Chunk> plainChunks;
    std::ranges::copy_if(pictures::chunksOf(kinds[0].file), std::back_inserter(plainChunks),
                         [](const pictures::Chunk& chunk) { return chunk.type != "sRGB" && chunk.type != "gAMA"; });
    std::vector<Kind> all = kinds;
    all.push_back({"plain RGBA", pictures::pngOfChunks(plainChunks)});
    for (const auto& [name, file] : all) {
        const auto expected = Image::decode(file);
        ASSERT_TRUE(expected) << name;
        // 40 MB more in 40 kB of deflate: within what these rows may take.
        std::size_t rowsEnd = 0, dataEnd = 0;
        const std::string runningOn = pictures::runningOn(file, 40 << 20, &rowsEnd, &dataEnd);
        // libpng reads ahead in steps of 8 kB.
        const auto image = decodedWithout(runningOn, rowsEnd + (16 << 10), dataEnd);
        ASSERT_TRUE(image) << name;
        ASSERT_EQ(image->width(), expected->width());
        EXPECT_EQ(std::memcmp(image->data(), expected->data(), sizeof(Rgba) * width * height), 0) << name;
    }

    // 16 MB of data that inflate to 16 GB behind 10 x 10 pixels: damaged, and not inflated at all.
    png_image small = rgbaImage;
    small.width = small.height = 10;
    std::size_t rowsEnd = 0, dataEnd = 0;
    const std::string bomb =
        pictures::runningOn(pictures::pngOf(small, rgba), std::uint64_t{16} << 30, &rowsEnd, &dataEnd);
    EXPECT_GT(bomb.size(), 16u << 20);
    EXPECT_FALSE(decodedWithout(bomb, rowsEnd, dataEnd));
}

// Compressed texts before the rows, a hundred of 7 MB each in 700 kB of file: libpng would inflate every one and keep
// it until the reader is gone, for the header alone as for a decoding.
TEST_F(Pictures, APngsTextsAreSkippedUnread) {
    const png_image small{.version = PNG_IMAGE_VERSION, .width = 10, .height = 10, .format = PNG_FORMAT_RGBA};
    const std::vector<std::uint8_t> pixels(4 * 10 * 10, 0x80);
    const std::string plain = pictures::pngOf(small, pixels);
    const std::string text(7'000'000, 'x');
    std::string deflated(compressBound(text.size()), '\0');
    uLongf length = deflated.size();
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(deflated.data()), &length, reinterpret_cast<const Bytef*>(text.data()),
                        text.size(), 9),
              Z_OK);
    deflated.resize(length);
    std::vector<pictures::Chunk> chunks = pictures::chunksOf(plain);
    for (int index = 0; index < 100; ++index) {
        const std::string key = fmt::format("Comment {}", index);
        const bool international = index % 2 == 1;
        chunks.insert(chunks.begin() + 1,
                      {international ? "iTXt" : "zTXt",
                       key + (international ? std::string("\0\1\0\0\0", 5) : std::string("\0\0", 2)) + deflated});
    }
    const std::string texts = pictures::pngOfChunks(chunks);
    const auto expected = Image::decode(plain);
    ASSERT_TRUE(expected);

    const auto peakMemory = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return std::size_t(usage.ru_maxrss) << 10;
    };
    const std::size_t before = peakMemory();
    EXPECT_EQ(Image::measure(texts), std::pair(10, 10));
    const auto image = Image::decode(texts);
    ASSERT_TRUE(image);
    EXPECT_EQ(std::memcmp(image->data(), expected->data(), sizeof(Rgba) * 10 * 10), 0);
    EXPECT_LT(peakMemory() - before, std::size_t{100} << 20) << "the texts were inflated";
}

// As every viewer shows them: the library reads past such damage with a warning.
TEST_F(Pictures, AJpegWithLesserDamageIsShownAndTheDamageNamed) {
    std::vector<unsigned char> rows;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            rows.insert(rows.end(), {static_cast<unsigned char>(x < 16 ? 250 : 10), 120,
                                     static_cast<unsigned char>(y < 16 ? 30 : 220)});
    const std::string whole = pictures::jpegOf(rows, 32, 32, TJPF_RGB);
    ASSERT_TRUE(whole.ends_with("\xff\xd9"));
    const std::string unended = whole.substr(0, whole.size() - 2);
    const std::size_t scan = whole.find("\xff\xda");
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<std::string> damage; ///< Nothing when it does not decode.
    };
    const std::vector<Case> cases{
        {"whole.jpg", whole, ""},
        {"unended.jpg", unended, "no end marker"},
        {"paddedPastItsEnd.jpg", whole + std::string(16, '\0'), ""},
        // Read as the scan's own data: nothing to name.
        {"strayAtTheEndOfTheScan.jpg", unended + '\x00' + "\xff\xd9", ""},
        {"strayBeforeTheScan.jpg", whole.substr(0, scan) + "\x17\x17" + whole.substr(scan),
         "Corrupt JPEG data: 2 extraneous bytes before marker 0xda"},
        {"unendedAndStray.jpg", unended.substr(0, scan) + '\x17' + unended.substr(scan),
         "no end marker; Corrupt JPEG data: 1 extraneous bytes before marker 0xda"},
        {"cutShort.jpg", whole.substr(0, scan + (whole.size() - scan) / 2), std::nullopt},
    };
    const auto expected = Image::decode(whole);
    ASSERT_TRUE(expected);
    PictureDecoder::Batch batch;
    for (const Case& each : cases) {
        writeAsset(each.name, each.bytes);
        batch.add(each.name);
    }
    std::vector<std::string> said;
    for (const auto& [name, bytes, damage] : cases) {
        const auto decoded = PictureDecoder::instance().take(name);
        ASSERT_EQ(decoded.has_value(), damage.has_value()) << name;
        if (decoded) {
            EXPECT_EQ(std::memcmp(decoded->image.data(), expected->data(), sizeof(Rgba) * 32 * 32), 0) << name;
            EXPECT_TRUE(decoded->image.isOpaqueFromFile());
        }
        if (!damage)
            said.push_back(fmt::format("log Cannot decode the picture {}", name));
        else if (!damage->empty())
            said.push_back(fmt::format("log Decoded the damaged picture {}: {}", name, *damage));
    }
    EXPECT_THAT(reports, ElementsAreArray(said));

    // Made into a texture ahead of its page, it is named when the page takes it, and not before.
    reports.clear();
    PictureDecoder::Batch later(PictureDecoder::Batch::For::Later);
    later.add("unended.jpg");
    const engine::Ref<TexturesAhead> ahead = makeRef<TexturesAhead>(std::move(later));
    for (int tries = 0; tries < 1000 && !TexturesAhead::holds("unended.jpg"); ++tries) {
        ahead->upload(SIZE_MAX);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(TexturesAhead::holds("unended.jpg"));
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_TRUE(Texture::fromFile("unended.jpg"));
    EXPECT_THAT(reports, ElementsAre("log Decoded the damaged picture unended.jpg: no end marker"));
}

TEST_F(Pictures, CmykAndYcckJpegsComeOutInTheirColours) {
    const std::vector<std::pair<std::string, std::string>> files{
        {"CMYK", pictures::cmykJpeg}, {"YCCK", pictures::jpegOf(pictures::invertedInks(), 32, 32, TJPF_CMYK)}};
    for (const auto& [kind, file] : files) {
        const auto image = Image::decode(file);
        ASSERT_TRUE(image) << kind;
        EXPECT_TRUE(image->isOpaqueFromFile());
        for (std::size_t quarter = 0; quarter < pictures::inks.size(); ++quarter) {
            const Rgba shown = image->row(static_cast<int>(8 + 16 * (quarter / 2)))[8 + 16 * (quarter % 2)];
            const auto [r, g, b] = pictures::inksShown[quarter];
            const auto near = [](int value, int reference) { return std::abs(value - reference) <= 3; };
            EXPECT_TRUE(near(shown.r, r) && near(shown.g, g) && near(shown.b, b) && shown.a == 255)
                << kind << " quarter " << quarter << ": " << int{shown.r} << " " << int{shown.g} << " " << int{shown.b}
                << " " << int{shown.a};
        }
    }
}
