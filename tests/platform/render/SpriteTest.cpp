/*
 * Draws sprites into a small offscreen frame, reads the pixels back with shot() and compares them
 * with colours worked out by hand or with a second way of drawing the same thing. Pictures come
 * from painted(), which also leaves each one as a file numbered in the order of the calls, so
 * tests that name picture1.png or picture2.png depend on that order. Coordinates grow upward, and
 * quartersAt() gives the upper two quarters before the lower two, left before right. Tests of
 * loading read what was said from reports, and some empty it between steps with std::exchange.
 */
#include "actions/FrameAnimation.h"
#include "files/PropertyList.h"
#include "platform/render/Canvas.h"
#include "render/TextureCache.h"
#include "scene/SpriteFrameCache.h"
#include "support/PictureFiles.h"

#include <fstream>

using namespace engine;
using namespace testing;

using Sprites = Canvas;

namespace {

/// As a camera would store it: no alpha, and nearly lossless so that colours can be compared.
std::string jpegOf(int width, int height, const std::function<Rgba(int x, int y)>& paint) {
    std::vector<unsigned char> rows;
    // A JPEG's rows run from the top down while paint counts y upward, so the highest y goes
    // first; otherwise the picture would stand on its head.
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) {
            const Rgba pixel = paint(x, y);
            // Three bytes a pixel, as TJPF_RGB expects, so 20 by 20 pixels give 1200 bytes.
            rows.insert(rows.end(), {pixel.r, pixel.g, pixel.b});
        }
    return pictures::jpegOf(rows, width, height, TJPF_RGB);
}

} // namespace

TEST_F(Sprites, ShowUprightAndMayBeFlippedOrMirrored) {
    Sprite* sprite = painted(20, 20, quarters);
    scene->addChild(sprite);
    EXPECT_THAT(quartersAt(shot()), ElementsAre(red, green, blue, bright));

    sprite->setFlippedY(true);
    EXPECT_THAT(quartersAt(shot()), ElementsAre(blue, bright, red, green));

    sprite->setScale({-1, 1});
    // A scale of -1 mirrors about the left edge and leaves the sprite between x -20 and 0; moving
    // it by its width brings it back into view.
    sprite->setX(20);
    EXPECT_THAT(quartersAt(shot()), ElementsAre(bright, blue, green, red));
}

TEST_F(Sprites, BlendByTextureAlphaOpacityAndColor) {
    scene->addChild(solid(blue));
    Sprite* translucent = painted(10, 10, [](int, int) { return Rgba{255, 0, 0, 128}; });
    Sprite* faded = painted(10, 10, [](int, int) { return bright; });
    faded->setX(10);
    faded->setColor({0, 255, 0});
    faded->setOpacity(128);
    scene->addChild(translucent);
    scene->addChild(faded);

    const auto picture = shot();
    // Alpha 128 gives 255 * 128 / 255 = 128 of red and leaves 255 * 127 / 255 = 127 of the blue
    // behind.
    EXPECT_THAT(picture.at(5, 5), isAbout({128, 0, 127}));
    // The tint keeps only the green of the bright picture, and opacity 128 then mixes it with the
    // blue as the texture's alpha did above.
    EXPECT_THAT(picture.at(15, 5), isAbout({0, 128, 127}));
}

TEST_F(Sprites, LeavingOutTransparentMarginsChangesNoPixel) {
    scene->addChild(solid(blue));
    // The ink is x 4 to 8 and y 12 to 14, which at scale 4 covers 16 to 36 across and 48 to 60 up.
    Sprite* sprite =
        painted(20, 20, [](int x, int y) { return x > 3 && x < 9 && y > 11 && y < 15 ? red : transparent; });
    sprite->setScale(4);
    scene->addChild(sprite);
    const auto cropped = shot();

    // With a program set, even the standard one, the sprite is drawn whole, which gives the
    // picture to compare with.
    sprite->setProgram(Program::builtIn(Program::BuiltIn::Standard));
    const auto whole = shot();
    // Pixel (24, 54) falls on texel (6, 13), inside the ink. Without this check two empty pictures
    // would agree as well.
    EXPECT_EQ(whole.at(24, 54), red);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            ASSERT_THAT(cropped.at(x, y), isAbout(whole.at(x, y))) << x << ", " << y;
}

// A large picture is drawn as boxes round its ink, its opaque parts unblended: it must look as if drawn whole.
TEST_F(Sprites, DrawnInPartsLookAsIfDrawnWhole) {
    scene->addChild(solid(blue));
    Sprite* sprite = painted(200, 200, [](int x, int y) -> Rgba {
        if (x >= 40 && x < 130 && y >= 30 && y < 120)
            return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 40};
        const float fromGlow = std::hypot(static_cast<float>(x - 160), static_cast<float>(y - 160));
        // Alpha falls by 7 a pixel, and the limit of 35 keeps it above 255 - 245 = 10, so the cast
        // cannot wrap round.
        if (fromGlow < 35)
            return {240, 220, 90, static_cast<std::uint8_t>(255 - fromGlow * 7)};
        // Single texels far from the rest, which are easily lost when boxes are drawn round the
        // ink.
        if ((x == 70 && y == 150) || (x == 150 && y == 70))
            return {255, 255, 255, 200};
        return transparent;
    });
    sprite->setPosition({-60, -60});
    sprite->setRotation(10);
    scene->addChild(sprite);

    // At opacity 150 even the solid block lets the blue through, so it has to be blended too.
    for (const int opacity : {255, 150}) {
        sprite->setOpacity(opacity);
        // The round before left the standard program set; null goes back to drawing in parts.
        sprite->setProgram(nullptr);
        const auto inParts = shot();
        sprite->setProgram(Program::builtIn(Program::BuiltIn::Standard));
        const auto whole = shot();
        EXPECT_NE(whole.at(20, 20), blue);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                ASSERT_THAT(inParts.at(x, y), isAbout(whole.at(x, y))) << x << ", " << y << " at " << opacity;
    }
}

TEST_F(Sprites, OfOneTextureShareADrawCallAndUnseenOnesCostNone) {
    Texture* texture = painted(20, 20, quarters)->texture();
    for (int count = 0; count < 2000; ++count)
        scene->addChild(Sprite::fromTexture(texture));
    // Both have textures of their own, so drawing either would add a call. At x -21 a sprite 20
    // wide ends at -1, just outside the frame.
    Sprite* outside = painted(20, 20, quarters);
    outside->setX(-21);
    Sprite* fadedOut = painted(20, 20, quarters);
    fadedOut->setOpacity(0);
    scene->addChild(outside);
    scene->addChild(fadedOut);

    shot();
    EXPECT_EQ(Renderer::instance().drawCalls(), 1);
}

TEST_F(Sprites, BeyondOneBatchAreAllDrawn) {
    DrawNode* many = solid(red, {{}, {5, 5}});
    // At four vertices a rectangle the green ones alone fill a batch, so the red before and the
    // blue after cannot both fit in it. Checking first and last shows that neither end is lost.
    for (std::size_t count = 0; count < Batch::maxVertices / 4; ++count)
        many->addSolidRect({{10, 0}, {1, 1}}, green);
    many->addSolidRect({{20, 0}, {5, 5}}, blue);
    scene->addChild(many);

    const auto picture = shot();
    EXPECT_EQ(picture.at(2, 2), red);
    EXPECT_EQ(picture.at(22, 2), blue);
}

TEST_F(Sprites, FromBadFilesAreNullAndTheFailureIsNotRemembered) {
    const auto file = assets / "late.png";
    const drive::Picture picture(20, 20, quarters);
    // An optional file may be missing without a word, while fromFile() reports it.
    EXPECT_FALSE(Sprite::fromOptionalFile("late.png"));
    EXPECT_THAT(std::exchange(reports, {}), IsEmpty());
    EXPECT_FALSE(Sprite::fromFile("late.png"));
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre("missing file late.png"));

    picture.savePng(file);
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    EXPECT_FALSE(Sprite::fromFile("late.png"));
    // FF D8 is how a JPEG begins, so these bytes contradict the file's name and then break off.
    std::ofstream(file) << "\xff\xd8 no more of a JPEG than this";
    EXPECT_FALSE(Sprite::fromFile("late.png"));
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre(HasSubstr("late.png"), HasSubstr("late.png")));

    // The same name now loads, which it could not if one of the failures above had been cached.
    picture.savePng(file);
    EXPECT_TRUE(Sprite::fromFile("late.png"));
}

TEST_F(Sprites, FromAJpegAreOpaqueAndFromATruncatedOneNull) {
    const std::string photo = jpegOf(20, 20, quarters);
    ASSERT_FALSE(photo.empty());
    writeAsset("photo.jpg", photo);
    Sprite* sprite = Sprite::fromFile("photo.jpg");
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->texture()->isOpaque());
    sprite->setAnchor({});
    scene->addChild(sprite);
    EXPECT_THAT(quartersAt(shot()), ElementsAre(isAbout(red), isAbout(green), isAbout(blue), isAbout(bright)));

    // Half the file still has a valid beginning, so the failure shows only while decoding; a
    // partly filled picture must not come back.
    writeAsset("cut.jpg", photo.substr(0, photo.size() / 2));
    EXPECT_FALSE(Sprite::fromFile("cut.jpg"));
    EXPECT_THAT(reports, ElementsAre(HasSubstr("cut.jpg")));
}

TEST_F(Sprites, FromALargeFileShowWholeThoughItsPixelsGoBackAsTheyReachGl) {
    // Large enough for pixel memory of its own, and tall enough for many bands.
    Sprite* sprite = painted(side, 1000, [](int, int y) { return y < 500 ? blue : y < 990 ? red : green; });
    // Ten rows go into each pixel: blue ends at 500 / 10 = 50, red at 99, and only the top pixel
    // row is green.
    sprite->setScale({1, 0.1f});
    scene->addChild(sprite);
    const drive::Picture picture = shot();
    for (const int y : {1, 25, 49})
        EXPECT_EQ(picture.at(50, y), blue) << y;
    for (const int y : {51, 75, 97})
        EXPECT_EQ(picture.at(50, y), red) << y;
    EXPECT_EQ(picture.at(50, 99), green);
}

TEST_F(Sprites, ShareTexturesAndTheCacheDropsOnlyUnusedOnes) {
    Sprite* kept = painted(20, 20, quarters);
    scene->addChild(kept);
    kept->setTexture(painted(30, 30, quarters)->texture());
    // A new texture does not change the part shown: it stays 20 by 20 though the picture is now 30
    // by 30.
    EXPECT_EQ(kept->textureRect(), (Rect{{}, {20, 20}}));
    step();

    TextureCache::instance().removeUnused();
    // Only the 30 by 30 picture is still in use, at four bytes a pixel: 3600 bytes.
    EXPECT_EQ(Texture::usage().count, 1);
    EXPECT_EQ(Texture::usage().bytes, 30 * 30 * 4u);
    EXPECT_EQ(Sprite::fromFile("picture2.png")->texture(), kept->texture());
}

TEST_F(Sprites, PlayTrimmedAndTurnedFramesOfASheet) {
    painted(20, 20, quarters);
    // A turned frame lies a quarter turn clockwise in the sheet and is turned back when drawn, so
    // green moves from upper right to upper left. The trimmed one is the sheet's upper right
    // quarter, as frames count y downward, and its offset moves it from the middle of its 20 by 20
    // source to the lower left.
    const Dictionary frames{
        {"turned", Dictionary{{"frame", "{{0,0},{20,20}}"}, {"rotated", true}, {"sourceSize", "{20,20}"}}},
        {"trimmed", Dictionary{{"frame", "{{10,0},{10,10}}"}, {"offset", "{-5, -5}"}, {"sourceSize", "{20,20}"}}}};
    std::ofstream(assets / "sheet.plist") << formatPropertyList(
        Dictionary{{"frames", frames}, {"metadata", Dictionary{{"textureFileName", "picture1.png"}}}});
    auto& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSheet("sheet.plist"));
    EXPECT_FALSE(cache.addSheet("absent.plist"));
    EXPECT_FALSE(cache.find("absent"));

    auto* sprite = addTo<Sprite>(scene);
    sprite->setPosition({10, 10});
    sprite->run(animate({cache.find("turned").value(), cache.find("trimmed").value()}, 1s));
    // The first frame still shows at 0.9 s, so the second given is for each frame, not for both
    // together.
    step(0.9f);
    EXPECT_THAT(quartersAt(shot()), ElementsAre(green, bright, red, blue));
    // Long past the end the last frame stays.
    step(5);
    EXPECT_THAT(quartersAt(shot()), ElementsAre(dark, dark, green, dark));
}

TEST_F(Sprites, ASheetTakesThePictureItsCallerNames) {
    painted(20, 20, quarters);
    const Dictionary frames{{"whole", Dictionary{{"frame", "{{0,0},{20,20}}"}, {"sourceSize", "{20,20}"}}}};
    std::ofstream(assets / "bare.plist") << formatPropertyList(Dictionary{{"frames", frames}});
    auto& cache = SpriteFrameCache::instance();
    // The sheet names no picture itself, so without a usable one from the caller it is refused,
    // and none of its frames may stay behind in the cache.
    EXPECT_FALSE(cache.addSheet("bare.plist"));
    EXPECT_FALSE(cache.addSheet("bare.plist", "absent.png"));
    EXPECT_FALSE(cache.find("whole"));
    ASSERT_TRUE(cache.addSheet("bare.plist", "picture1.png"));
    EXPECT_EQ(cache.find("whole")->texture.get(), TextureCache::instance().load("picture1.png").get());
}
