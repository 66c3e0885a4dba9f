#include "render/TextureCache.h"
#include "files/FileSystem.h"
#include "platform/render/Canvas.h"
#include "support/FinishBackgroundWork.h"

#include <thread>

using namespace engine;
using namespace testing;

namespace {

class PicturesLater : public Canvas {
protected:
    /// Written, not loaded.
    void writePicture(const std::string& name) const { drive::Picture(30, 20, quarters).savePng(assets / name); }

    /// Asks for the file later, counting what the judge is shown and keeping what comes back.
    Subscription ask(const std::string& path, std::string refusal = "") {
        return TextureCache::instance().loadLater(
            path,
            [this, refusal = std::move(refusal)](std::string_view bytes) {
                judgedOn = std::this_thread::get_id();
                judgedBytes += bytes.size();
                return refusal;
            },
            [this](TextureCache::Later later) { heard.push_back(std::move(later)); });
    }

    std::atomic<std::size_t> judgedBytes = 0;
    std::thread::id judgedOn;
    std::vector<TextureCache::Later> heard;
};

} // namespace

// Nothing of it happens on the main thread but the texture's making, at the start of a later frame: held back, the
// background keeps it waiting however many frames pass.
TEST_F(PicturesLater, AreJudgedAndDecodedInTheBackgroundAndHandedOverInALaterFrame) {
    const std::string path = "picture1.png";
    writePicture(path);
    std::optional<HeldBackground> held(std::in_place);
    const Subscription asked = ask(path);
    EXPECT_THAT(heard, IsEmpty()) << "never inside the call";
    for (int frame = 0; frame < 30; ++frame)
        step();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(judgedBytes, 0);

    held.reset();
    finishBackgroundWork();
    ASSERT_THAT(heard, SizeIs(1));
    ASSERT_TRUE(heard[0].texture);
    EXPECT_EQ(heard[0].texture->size(), (Size{30, 20}));
    EXPECT_NE(judgedOn, std::this_thread::get_id());
    EXPECT_GT(judgedBytes, 0);
    EXPECT_EQ(TextureCache::instance().load(path), heard[0].texture) << "shared with the loads";

    // Cached, it is neither read nor judged again, and still comes later.
    const std::size_t judged = judgedBytes;
    const Subscription again = ask(path);
    EXPECT_THAT(heard, SizeIs(1));
    finishBackgroundWork();
    ASSERT_THAT(heard, SizeIs(2));
    EXPECT_EQ(heard[1].texture, heard[0].texture);
    EXPECT_EQ(judgedBytes, judged);
}

TEST_F(PicturesLater, ARefusedMissingOrUndecodableFileComesBackEmptyAndOnlyTheLoadersFailuresAreSaid) {
    writePicture("picture1.png");
    writeAsset("broken.png", "not a picture");
    const std::size_t decodings = Image::decodings();
    const std::vector<Subscription> asked{ask("picture1.png", "too costly"), ask("absent.png"), ask("broken.png")};
    reports.clear();
    finishBackgroundWork();
    ASSERT_THAT(heard, SizeIs(3));
    EXPECT_EQ(heard[0].refusal, "too costly");
    for (const TextureCache::Later& later : heard)
        EXPECT_FALSE(later.texture);
    EXPECT_EQ(Image::decodings(), decodings + 1) << "a refused picture is not decoded";
    EXPECT_THAT(reports, ElementsAre("missing file absent.png", "log Cannot decode the picture broken.png"));
    EXPECT_FALSE(Texture::isHeld(files::fullPath("picture1.png")));
}

// Whoever drops the subscription hears nothing, and nothing is made for it.
TEST_F(PicturesLater, ADroppedAskIsLeftUndone) {
    writePicture("picture1.png");
    const std::string file = files::fullPath("picture1.png");
    {
        HeldBackground held;
        Subscription asked = ask("picture1.png");
        asked.reset();
    }
    finishBackgroundWork();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(judgedBytes, 0);
    EXPECT_FALSE(Texture::isHeld(file));
}

// A picture from outside is judged before it is decoded, and never decoded on the main thread: after a lost context it
// comes back from its pixels as read before the loss, or blank when the loss came unannounced, not from its file.
TEST_F(PicturesLater, AfterALostContextComeBackWithoutTheirFileBeingDecodedAgain) {
    writePicture("picture1.png");
    const Subscription asked = ask("picture1.png");
    finishBackgroundWork();
    ASSERT_THAT(heard, SizeIs(1));
    ASSERT_TRUE(heard[0].texture);
    Sprite* sprite = Sprite::fromTexture(heard[0].texture);
    sprite->setAnchor({});
    scene->addChild(sprite);
    const drive::Picture before = shot();
    ASSERT_THAT(quartersAt(before), ElementsAre(isAbout(red), isAbout(green), isAbout(blue), isAbout(bright)));
    const std::size_t decodings = Image::decodings();
    auto& renderer = Renderer::instance();
    const auto replaceContext = [&] {
        context = nullptr;
        context = drive::OffscreenContext::create(side, side);
        renderer.contextRecreated();
    };

    renderer.prepareForContextLoss();
    replaceContext();
    EXPECT_EQ(shot(), before);
    EXPECT_EQ(Image::decodings(), decodings);

    replaceContext();
    const drive::Picture unannounced = shot();
    EXPECT_EQ(Image::decodings(), decodings);
    EXPECT_EQ(unannounced.at(5, 15), shot().at(95, 95)) << "blank, as the scene around it";
}
