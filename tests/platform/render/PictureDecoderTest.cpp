#include "render/PictureDecoder.h"

#include "drive/Picture.h"
#include "support/Damage.h"
#include "support/SceneWithAssets.h"

#include <png.h>

#include <cstring>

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
        png_image image{.version = PNG_IMAGE_VERSION, .width = width, .height = height, .format = format};
        png_alloc_size_t size = 0;
        EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, nullptr));
        std::string file(size, '\0');
        EXPECT_TRUE(png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr));
        file.resize(size);
        return file;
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
