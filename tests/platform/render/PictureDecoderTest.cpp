#include "render/PictureDecoder.h"

#include "drive/Picture.h"
#include "support/Damage.h"
#include "support/SceneWithAssets.h"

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
