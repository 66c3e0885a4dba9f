/*
 * Runs scene changes step by step and checks pixels, draw calls, texture counts and heap use along
 * the way. begin() puts an old scene in place, takes a step, then asks for the next scene with the
 * transition under test; shotAfter() moves on from there, so its times add up from call to call.
 * CurlAlone leaves the director out and draws one moment of a page curl by itself, to compare
 * drawing within boxes with drawing everything. The later tests follow when the leaving scene's
 * pictures give up their textures and memory.
 */
#include "scene/Transitions.h"
#include "platform/render/Canvas.h"
#include "render/Framebuffer.h"
#include "render/PageCurl.h"
#include "scene/ClippingNode.h"

using namespace engine;
using namespace engine::transitions;
using namespace testing;

namespace {

// The two scenes share no colour, so a pixel tells where it came from: red or green is the old
// scene, blue the new.
class Transitions : public Canvas {
protected:
    /// From a red scene with a green top to a blue one, which is drawn through a stencil and overhangs its edges.
    void begin(engine::Ref<Transition> transition) {
        auto* old = create<Scene>();
        old->addChild(solid(red));
        old->addChild(solid(green, {{0, 90}, {100, 10}}));
        Director::instance().replaceScene(old);
        step();

        // Reaches 50 beyond the scene on the left and on the right, so that a transition which
        // moves the scene without confining it would show blue where the old scene belongs.
        const Rect overhanging{{-50, 0}, {200, 100}};
        auto* next = create<Scene>();
        auto* clip = addTo<ClippingNode>(next);
        clip->setStencil(solid(dark, overhanging));
        clip->addChild(solid(blue, overhanging));
        Director::instance().replaceScene(next, std::move(transition));
        step();
    }

    static drive::Picture shotAfter(float seconds) {
        step(seconds);
        return shot();
    }
};

/// A red page curling over a green one. Each may be drawn only within the box where the curl is said to show it;
/// the red page's picture is blue outside its box.
class CurlAlone : public Node {
public:
    static constexpr Size size{100, 100};
    // How far the page has turned, from 0 to 1. The test sets this and the flag below before each
    // frame, and draw() only reads them.
    float turned = 0;
    bool onlyWhereShown = false;

private:
    void draw(Renderer& renderer, const Transform& /*toWorld*/) override {
        if (!page)
            page.emplace(size, PixelFormat::Rgb888);
        {
            // Drawing goes into the page's picture until the closing brace. The clip is made later
            // and so undone first, and what follows the block lands in the frame again.
            const auto target = renderer.drawInto(*page, size);
            renderer.clear({0, 0, 255});
            // A clear keeps to the clip, so the blue survives outside the box. If the box were too
            // small, the curl would carry that blue into the frame and the two drawings would
            // differ.
            const auto clip = renderer.clipTo(onlyWhereShown ? pageSeen(size, turned) : Rect{{}, size});
            renderer.clear({255, 0, 0});
        }
        {
            // The same test for the page beneath: green missing from a place the curl leaves bare
            // would show as a difference.
            const auto clip = renderer.clipTo(onlyWhereShown ? pageLeftBare(size, turned) : Rect{{}, size});
            renderer.fillRect({{}, size}, {0, 255, 0});
        }
        drawCurledPage(renderer, *page->texture(), size, turned);
    }

    // Made at the first draw and kept for the later ones, which paint it afresh.
    std::optional<Framebuffer> page;
};

} // namespace

TEST_F(Transitions, StartOnTheOldSceneAndEndOnTheNew) {
    for (const auto& transition :
         {fade(1s), crossFade(1s), slideIn(1s, From::Left), pageTurn(1s, Turn::Forward), pageTurn(1s, Turn::Back)}) {
        SCOPED_TRACE(transition->kind());
        begin(transition);
        const auto first = shot();
        // Just short of the full second, so this is the transition's own last picture and not yet
        // the new scene drawn plainly.
        const auto last = shotAfter(0.999f);
        for (const int x : {0, 50, 98}) {
            // The bottom row is red and the top one green, so a snapshot shown upside down would
            // fail as well.
            EXPECT_THAT(first.at(x, 1), isAbout(red));
            EXPECT_THAT(first.at(x, 99), isAbout(green));
            EXPECT_THAT(last.at(x, 1), isAbout(blue));
            EXPECT_THAT(last.at(x, 99), isAbout(blue));
        }
    }
}

TEST_F(Transitions, FadesPassThroughTheColorOrMixTheScenes) {
    begin(fade(1s, white));
    // The first half goes from red to white and the second from white to blue, so a quarter of the
    // time is half-way to white: {255, 128, 128}.
    EXPECT_THAT(shotAfter(0.25f).at(50, 50), isAbout({255, 128, 128}));
    EXPECT_THAT(shotAfter(0.25f).at(50, 50), isAbout(bright));
    EXPECT_THAT(shotAfter(0.25f).at(50, 50), isAbout({128, 128, 255}));

    begin(crossFade(1s));
    // Three quarters of red and one of blue: 255 * 0.75 = 191 and 255 * 0.25 = 64.
    EXPECT_THAT(shotAfter(0.25f).at(50, 50), isAbout({191, 0, 64}));
}

TEST_F(Transitions, ASlideComesFromItsSide) {
    for (const From from : {From::Left, From::Right}) {
        begin(slideIn(1s, from));
        const auto picture = shotAfter(0.3f);
        // Less than half the time has passed, so the new scene covers only the side it comes from.
        // Its overhang must not show: at an even pace from the right it would reach from x 70 back
        // to 20.
        EXPECT_EQ(picture.at(20, 50), from == From::Left ? blue : red);
        EXPECT_EQ(picture.at(80, 50), from == From::Left ? red : blue);
    }
}

TEST_F(Transitions, ATurningPageShowsItsFaceThenItsBackThenThePageBeneath) {
    for (const Turn turn : {Turn::Forward, Turn::Back}) {
        const bool forward = turn == Turn::Forward;
        begin(pageTurn(1s, turn));
        // Turning back is turning forward in reverse with the scenes' parts exchanged, so 0.7 s of
        // one is compared with 0.3 s of the other.
        const auto picture = shotAfter(forward ? 0.3f : 0.7f);
        EXPECT_EQ(picture.at(2, 20), forward ? red : blue);
        // The back of the page is pale whichever scene is on it; plain red or blue would have a
        // channel near 0.
        EXPECT_THAT(picture.at(60, 30), Truly([](Rgba back) { return std::min({back.r, back.g, back.b}) > 150; }));
        EXPECT_EQ(picture.at(98, 2), forward ? blue : red);
    }
}

// A turn draws the page beneath only within one box and the leaving page only within another, to save pixels.
TEST_F(Transitions, ATurningPageLooksTheSameDrawnOnlyWhereItShows) {
    const engine::Ref<CurlAlone> curl = makeRef<CurlAlone>();
    // Sets the flag, draws and reads the pixels before returning, so it does not matter which of
    // the two calls in the comparison runs first.
    const auto drawn = [&](bool onlyWhereShown) {
        curl->onlyWhereShown = onlyWhereShown;
        Renderer::instance().drawFrame(*curl);
        return drive::Picture::ofFramebuffer(side, side);
    };
    const auto area = [](const Rect& box) { return box.size.width * box.size.height; };
    for (const float turned : {0.02f, 0.1f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f, 0.98f}) {
        SCOPED_TRACE(turned);
        curl->turned = turned;
        EXPECT_EQ(drawn(true), drawn(false));
        // Boxes as large as the page would pass the comparison and save nothing. So early in the
        // turn the bare part, and late in it the leaving page, must take less than half: 5000 of
        // 100 by 100 pixels.
        if (turned <= 0.25f) {
            EXPECT_LT(area(pageLeftBare(CurlAlone::size, turned)), side * side / 2) << "the page beneath, nearly whole";
        }
        if (turned >= 0.9f) {
            EXPECT_LT(area(pageSeen(CurlAlone::size, turned)), side * side / 2) << "the leaving page, nearly whole";
        }
    }
}

TEST_F(Transitions, ATurnStartsOnTheLeavingSceneAloneAsItWasDrawn) {
    auto* old = create<Scene>();
    // Neighbouring pixels differ in both directions, so a shift by one would show. The highest
    // value is 2 * 99 = 198, which fits a byte.
    old->addChild(painted(100, 100, [](int x, int y) {
        return Rgba{static_cast<std::uint8_t>(2 * x), 90, static_cast<std::uint8_t>(2 * y)};
    }));
    Director::instance().replaceScene(old);
    step();
    const auto alone = shot();
    const int callsAlone = Renderer::instance().drawCalls();
    for (const Turn turn : {Turn::Forward, Turn::Back}) {
        SCOPED_TRACE(turn == Turn::Forward ? "forward" : "back");
        auto* next = create<Scene>();
        next->addChild(solid(blue));
        Director::instance().replaceScene(next, pageTurn(1s, turn));
        step();
        EXPECT_EQ(shot(), alone);
        EXPECT_EQ(Renderer::instance().drawCalls(), callsAlone) << "the next scene or a snapshot was drawn";
        // Breaks the turn off and puts the old scene back, so that the second turn starts from the
        // same picture.
        Director::instance().replaceScene(old);
        step();
    }
}

TEST_F(Transitions, TheLeavingScenesPicturesGiveTheirMemoryBackBeforeTheNextFrameIsDrawn) {
    constexpr int pictureSide = 1024;
    constexpr std::size_t pictureBytes = pictureSide * pictureSide * 4;
    auto* old = create<Scene>();
    Sprite* big = painted(pictureSide, pictureSide, [](int x, int) { return x % 2 ? red : green; });
    big->setScale(static_cast<float>(side) / pictureSide);
    old->addChild(big);
    Director::instance().replaceScene(old);
    step();
    // The picture has to be drawn once before the heap is measured, or its storage might not be
    // counted yet.
    shot();
    const std::size_t drawn = heapInUse();

    auto* next = create<Scene>();
    next->addChild(solid(blue));
    Director::instance().replaceScene(next);
    step();
    // Measured after the step but before shot(), as the memory must be back without another
    // frame's help. Half the picture, 2 MiB of 4, is left as room for other allocations.
    EXPECT_LT(heapInUse() + pictureBytes / 2, drawn) << "the picture's storage is held until a frame is drawn";
    EXPECT_THAT(quartersAt(shot()), Each(isAbout(blue))) << "the next frame draws as ever";
}

TEST_F(Transitions, APictureDrawnInATurnGivesItsMemoryBackWhenItsSceneFadesOut) {
    // A turn draws its snapshot first, and many layers keep the driver busy with it while the rest of the frame,
    // the picture included, is recorded.
    constexpr int pictureSide = 2048;
    // 2048 * 2048 * 4 bytes are 16 MiB, so the check at the end asks for at least 8 MiB back.
    constexpr std::size_t pictureBytes = pictureSide * pictureSide * 4;
    auto* first = create<Scene>();
    for (int layer = 0; layer < 400; ++layer)
        first->addChild(solid({255, 0, 0, 128}));
    Director::instance().replaceScene(first);
    step();
    shot();

    auto* pictured = create<Scene>();
    Sprite* big = painted(pictureSide, pictureSide, [](int x, int) { return x % 2 ? red : green; });
    big->setScale(static_cast<float>(side) / pictureSide);
    pictured->addChild(big);
    Director::instance().replaceScene(pictured, pageTurn(1s, Turn::Forward));
    // Twelve steps of 0.1 s outlast the turn of one second, so the heap is measured with the
    // picture's scene standing alone.
    for (int frame = 0; frame < 12; ++frame)
        shotAfter(0.1f);
    const std::size_t drawn = heapInUse();

    auto* plain = create<Scene>();
    plain->addChild(solid(blue));
    Director::instance().replaceScene(plain, fade(1s));
    for (int frame = 0; frame < 12; ++frame)
        shotAfter(0.1f);
    step();
    EXPECT_LT(heapInUse() + pictureBytes / 2, drawn) << "the picture's storage is held after its scene has gone";
    EXPECT_EQ(Director::instance().root(), plain);
    EXPECT_THAT(quartersAt(shot()), Each(isAbout(blue)));
}

TEST_F(Transitions, ASceneIsAtRestOnceItsTransitionHasEndedAndTheOldScenesPicturesHaveLeft) {
    std::vector<std::pair<Scene*, int>> atRest; // With the textures left then.
    // The subscription is held to the end of the test, as dropping it would end the reports. It is
    // declared after the list it fills and so goes first.
    const Subscription listening = Director::instance().sceneAtRest.subscribe(
        [&](Scene& scene) { atRest.emplace_back(&scene, Texture::usage().count); });
    auto* old = create<Scene>();
    old->addChild(painted(10, 10, quarters));
    Director::instance().replaceScene(old);
    step();
    ASSERT_THAT(atRest, ElementsAre(Pair(old, Texture::usage().count))) << "without a transition, at once";
    const int withOldPicture = Texture::usage().count;

    auto* next = create<Scene>();
    next->addChild(painted(20, 20, quarters));
    Director::instance().replaceScene(next, pageTurn(1s, Turn::Forward));
    // Together 0.9 s, so the turn is still running when the next scene change cuts it short.
    step(0.5f);
    step(0.4f);
    EXPECT_THAT(atRest, SizeIs(1)) << "not while it turns";
    // Cut short by another, which comes to rest alone.
    auto* last = create<Scene>();
    Director::instance().replaceScene(last, pageTurn(1s, Turn::Forward));
    step(0.05f);
    EXPECT_THAT(atRest, SizeIs(1));
    step(1);
    step(1);
    // The scene in the middle never came to rest. By the time the last one does, both earlier
    // pictures have gone: one fewer than when the old scene stood with its own.
    EXPECT_THAT(atRest, ElementsAre(Pair(old, _), Pair(last, withOldPicture - 1)));
}

TEST_F(Transitions, TakeTheLeavingScenesPicturesOutOfTheCache) {
    for (const bool turning : {false, true}) {
        SCOPED_TRACE(turning ? "turn" : "no transition");
        auto* old = create<Scene>();
        old->addChild(painted(10, 10, quarters));
        Director::instance().replaceScene(old);
        // In the second round this also lets the picture of the round before leave, so that it is
        // not counted.
        step(1);
        const int withOldPicture = Texture::usage().count;

        auto* next = create<Scene>();
        next->addChild(painted(20, 20, quarters));
        Director::instance().replaceScene(next, turning ? pageTurn(1s, Turn::Forward) : nullptr);
        step();
        // Outlasts the turn. One picture has come and one has gone, so the count is as before; if
        // the old one stayed it would be one higher.
        step(1);
        EXPECT_EQ(Texture::usage().count, withOldPicture) << "the new picture stays, and only the old one leaves";
    }
}
