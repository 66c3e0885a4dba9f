#include "render/PictureDecoder.h"

#include "drive/Picture.h"
#include "render/TexturesAhead.h"
#include "support/Damage.h"
#include "support/PictureFiles.h"
#include "support/SceneWithAssets.h"

#include <dlfcn.h>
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

/// The most memory that this process has held at once.
std::size_t peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::size_t(usage.ru_maxrss) << 10;
}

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
        {"scanPastItsEnd.jpg", whole + "\xff\xda", "data after its end marker"},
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

namespace {

/// A grey picture with detail in every band, so that each scan of a progressive JPEG changes what it shows.
std::vector<unsigned char> greyDetail(int width, int height) {
    std::vector<unsigned char> grey;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            grey.push_back(static_cast<unsigned char>((x * x + 3 * y * y + 40 * ((x / 3 + y / 5) % 2)) % 256));
    return grey;
}

bool samePixels(const Image& image, const Image& other) {
    return image.width() == other.width() && image.height() == other.height() &&
           std::memcmp(image.data(), other.data(), sizeof(Rgba) * image.width() * image.height()) == 0;
}

} // namespace

// Each scan of a progressive JPEG passes over every block of the picture: one scan repeated ten thousand times, in
// 200 kB, took seconds. Past the library's own bound of 500 scans a file is refused before any is decoded, and the
// log says why, as it does for the other pictures that the decoders refuse rather than find damaged.
TEST_F(Pictures, APictureBeyondTheDecodersBoundsIsRefusedWithTheReason) {
    constexpr int width = 64, height = 48;
    const std::vector<unsigned char> grey = greyDetail(width, height);
    const std::string tenScans = pictures::jpegOfScans(grey, width, height, 10);
    const auto scans = pictures::scansOf(tenScans);
    ASSERT_EQ(scans.size(), 10u);
    const auto repeated = [&](int times) {
        const std::string scan = tenScans.substr(scans[1].begin, scans[1].end - scans[1].begin);
        std::string file = tenScans.substr(0, scans[1].end);
        for (int copy = 1; copy < times; ++copy)
            file += scan;
        return file + tenScans.substr(scans[1].end);
    };
    const auto longPng = [](unsigned columns, unsigned rows) {
        return pictures::pngWritten(columns, rows, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                                    std::vector<std::uint8_t>((columns + 7) / 8 * rows));
    };
    const png_image small{.version = PNG_IMAGE_VERSION, .width = 10, .height = 10, .format = PNG_FORMAT_RGBA};
    struct Case {
        std::string name;
        std::string bytes;
        std::string refusal; ///< Empty for one that decodes.
    };
    const std::string tooManyScans = "it has more than 500 scans";
    const std::vector<Case> cases{
        {"sequential.jpg", pictures::jpegOfScans(grey, width, height, 1), ""},
        {"tenScans.jpg", tenScans, ""},
        {"fortyScans.jpg", pictures::jpegOfScans(grey, width, height, 40), ""},
        {"fiveHundredScans.jpg", pictures::jpegOfScans(grey, width, height, 500), ""},
        {"oneScanToFiveHundred.jpg", repeated(491), ""},
        {"fiveHundredAndOneScans.jpg", pictures::jpegOfScans(grey, width, height, 501), tooManyScans},
        {"oneScanTenThousandTimes.jpg", repeated(10'000 - 9), tooManyScans},
        {"longest.png", longPng(8192, 1), ""},
        {"wide.png", longPng(8193, 1), "8193 x 1 has a side longer than 8192 pixels"},
        {"tall.jpg", pictures::jpegOfScans(std::vector<unsigned char>(8193), 1, 8193, 1),
         "1 x 8193 has a side longer than 8192 pixels"},
        {"runsOn.png", pictures::runningOn(pictures::pngOf(small, std::vector<std::uint8_t>(400)), 1 << 30),
         "its data runs far past what 10 x 10 takes"},
    };
    const auto sequential = Image::decode(cases[0].bytes);
    ASSERT_TRUE(sequential);
    std::vector<std::string> said;
    for (const auto& [name, bytes, refusal] : cases) {
        writeAsset(name, bytes);
        if (!refusal.empty())
            said.push_back(fmt::format("log Cannot decode the picture {}: {}", name, refusal));
    }
    // Decoded ahead on the decoders' threads and taken, or decoded where it is loaded: the same lines.
    for (const bool ahead : {true, false}) {
        PictureDecoder::Batch batch;
        for (const Case& each : cases)
            if (ahead)
                batch.add(each.name);
        for (const auto& [name, bytes, refusal] : cases) {
            const auto decoded = PictureDecoder::instance().take(name);
            ASSERT_EQ(decoded.has_value(), refusal.empty()) << name;
            if (decoded && name.ends_with(".jpg")) {
                EXPECT_TRUE(samePixels(decoded->image, *sequential)) << name << ": its scans give its coefficients";
            }
        }
        EXPECT_THAT(reports, ElementsAreArray(said)) << (ahead ? "ahead" : "here");
        reports.clear();
    }
}

// The library stops at the end marker and, without one, takes the end of the data for a cut in the image data: a
// progressive JPEG cut between two scans shows its first ones, and is named so, apart from one that lacks only its
// end marker; what follows the end marker changes nothing shown.
TEST_F(Pictures, AJpegCutBetweenScansOrWithDataPastItsEndIsNamedSo) {
    constexpr int width = 64, height = 48;
    const std::string progressive = pictures::jpegOfScans(greyDetail(width, height), width, height, 10);
    const auto scans = pictures::scansOf(progressive);
    ASSERT_EQ(scans.size(), 10u);
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<std::string> damage; ///< Nothing when it does not decode.
        bool whole;                        ///< Whether it shows the whole picture.
    };
    const std::vector<Case> cases{
        {"cutAfterOne.jpg", progressive.substr(0, scans[0].end), "cut short after its first scan", false},
        {"cutAfterThree.jpg", progressive.substr(0, scans[2].end), "cut short after its first 3 scans", false},
        {"cutInTheFifth.jpg", progressive.substr(0, (scans[4].begin + scans[4].end) / 2), std::nullopt, false},
        {"unended.jpg", progressive.substr(0, scans[9].end), "no end marker", true},
        {"scanPastItsEnd.jpg", progressive + "\xff\xda", "data after its end marker", true},
        {"anotherPicturePastItsEnd.jpg", progressive + progressive, "data after its end marker", true},
        {"paddedPastItsEnd.jpg", progressive + std::string(40, '\0') + std::string(8, '\xff'), "", true},
    };
    const auto whole = Image::decode(progressive);
    ASSERT_TRUE(whole);
    std::vector<std::string> said;
    for (const auto& [name, bytes, damage, isWhole] : cases) {
        writeAsset(name, bytes);
        const auto image = Image::fromFile(name);
        ASSERT_EQ(image.has_value(), damage.has_value()) << name;
        if (image) {
            EXPECT_EQ(samePixels(*image, *whole), isWhole) << name;
        }
        if (!damage)
            said.push_back(fmt::format("log Cannot decode the picture {}", name));
        else if (!damage->empty())
            said.push_back(fmt::format("log Decoded the damaged picture {}: {}", name, *damage));
    }
    EXPECT_THAT(reports, ElementsAreArray(said));
}

namespace {

/// What every inflating in this program has given, on any thread: libpng's calls to zlib pass through here.
std::atomic<std::uint64_t> inflatedBytes = 0;

} // namespace

extern "C" int inflate(z_streamp stream, int flush) {
    static const auto next = reinterpret_cast<int (*)(z_streamp, int)>(dlsym(RTLD_NEXT, "inflate"));
    const uLong before = stream->total_out;
    const int result = next(stream, flush);
    inflatedBytes += stream->total_out - before;
    return result;
}

// A PNG may hold one colour profile, yet libpng inflates each that it finds, and keeps every suggested palette: a
// hundred profiles of 7.9 MB each took seconds to measure and again to decode, two palettes of 7.9 MB 50 MB more. The
// book uses neither, so they cost what skipping their bytes costs, as texts do.
TEST_F(Pictures, APngsColourProfilesAndPalettesAreSkippedUnread) {
    constexpr unsigned side = 16;
    std::vector<std::uint8_t> rgb;
    for (unsigned y = 0; y < side; ++y)
        for (unsigned x = 0; x < side; ++x)
            rgb.insert(rgb.end(), {static_cast<std::uint8_t>(16 * x), static_cast<std::uint8_t>(16 * y), 90});
    const png_image image{.version = PNG_IMAGE_VERSION, .width = side, .height = side, .format = PNG_FORMAT_RGB};
    std::vector<pictures::Chunk> plain;
    std::ranges::copy_if(pictures::chunksOf(pictures::pngOf(image, rgb)), std::back_inserter(plain),
                         [](const pictures::Chunk& chunk) { return chunk.type != "sRGB" && chunk.type != "gAMA"; });

    // A display profile whose header holds up, for an RGB picture, so that libpng reads it all.
    constexpr std::uint32_t size = 7'900'000;
    std::string profile(size, '\0');
    const auto put = [&](std::size_t at, std::string_view bytes) { profile.replace(at, bytes.size(), bytes); };
    put(0, std::string{char(size >> 24), char(size >> 16 & 0xff), char(size >> 8 & 0xff), char(size & 0xff)});
    put(8, std::string("\x02\x10\0\0", 4));
    put(12, "mntrRGB XYZ ");
    put(36, "acsp");
    put(68, std::string("\0\0\xf6\xd6\0\1\0\0\0\0\xd3\x2d", 12));
    std::string deflated(compressBound(size), '\0');
    uLongf length = deflated.size();
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(deflated.data()), &length,
                        reinterpret_cast<const Bytef*>(profile.data()), size, 9),
              Z_OK);
    deflated.resize(length);
    std::string palette = std::string("suggested\0", 10) + '\x08';
    while (palette.size() < size)
        palette += std::string("\x10\x20\x30\xff\0\1", 6);

    struct Case {
        const char* name;
        pictures::Chunk chunk;
        int count;
    };
    for (const auto& [name, chunk, count] : {Case{"profiles", {"iCCP", std::string("display\0\0", 9) + deflated}, 20},
                                             Case{"palettes", {"sPLT", palette}, 2}}) {
        std::vector<pictures::Chunk> chunks = plain;
        chunks.insert(chunks.begin() + 1, count, chunk);
        const std::string file = pictures::pngOfChunks(chunks);
        const auto expected = Image::decode(pictures::pngOfChunks(plain));
        ASSERT_TRUE(expected);

        const std::size_t memoryBefore = peakMemory();
        const std::uint64_t inflatedBefore = inflatedBytes;
        EXPECT_EQ(Image::measure(file), std::pair(int(side), int(side))) << name;
        const auto decoded = Image::decode(file);
        ASSERT_TRUE(decoded) << name;
        EXPECT_TRUE(samePixels(*decoded, *expected)) << name;
        EXPECT_GE(inflatedBytes - inflatedBefore, side * (1 + 3 * side)) << "the rows, at least, are inflated";
        EXPECT_LT(inflatedBytes - inflatedBefore, 64u << 10) << name << " were inflated";
        EXPECT_LT(peakMemory() - memoryBefore, std::size_t{8} << 20) << name << " were kept";
    }
}

// A writer that streams its rows may flush the compressed data after each, which adds a few bytes a row: a narrow
// picture so written is far larger than its rows, yet no more than a flush a row beyond them.
TEST_F(Pictures, ANarrowPngFlushedEveryRowIsNotTakenForDataThatRunsOn) {
    struct Case {
        unsigned width, height;
        int depth, interlace;
        bool stored;
    };
    for (const auto& [width, height, depth, interlace, stored] : {
             Case{4, 8192, 1, PNG_INTERLACE_ADAM7, false},
             Case{8, 8192, 1, PNG_INTERLACE_ADAM7, false},
             Case{16, 8192, 2, PNG_INTERLACE_ADAM7, false},
             Case{2, 8192, 8, PNG_INTERLACE_NONE, true},
             Case{1, 8192, 1, PNG_INTERLACE_NONE, false},
         }) {
        const unsigned stride = (width * depth + 7) / 8;
        std::vector<std::uint8_t> rows;
        for (unsigned y = 0; y < height; ++y)
            for (unsigned x = 0; x < stride; ++x)
                rows.push_back(static_cast<std::uint8_t>(y * 37 + x * 11));
        const std::string file = pictures::pngWritten(width, height, depth, PNG_COLOR_TYPE_GRAY, interlace, rows,
                                                      {.stored = stored, .flushEachRow = true});
        const std::string shown = fmt::format("{} x {}, {} bits{}: {} bytes", width, height, depth,
                                              interlace == PNG_INTERLACE_NONE ? "" : ", interlaced", file.size());
        EXPECT_FALSE(Image::hasExcessData(file)) << shown;
        const auto image = Image::decode(file);
        EXPECT_TRUE(image && image->width() == int(width) && image->height() == int(height)) << shown;
    }
}
