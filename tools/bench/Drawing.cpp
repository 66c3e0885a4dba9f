// The scene graph and the renderer against a plain GL loop that draws the same pixels.

#include "bench/Allocations.h"
#include "bench/PlainGl.h"
#include "bench/Ratio.h"
#include "drive/OffscreenContext.h"
#include "drive/Picture.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "scene/Screen.h"
#include "scene/Sprite.h"

#include <GLES2/gl2.h>

using namespace engine;

namespace {

// Each benchmark fills the fixture's scene with sprites, uploads the same images for the plain
// loop, and hands compareFrames one callable that moves the nodes and one that draws plainly.
// compareFrames first draws a frame each way and reads both back, and it goes on to timing and
// counting only if the pictures are equal. The context, the scene and the two engine singletons
// are set up afresh for each run.
constexpr int width = 1536;
constexpr int height = 2048;
constexpr Rect page{{}, {width, height}};

/// Translucent all over, so that the renderer can spare itself no pixel.
Image veil(int columns, int rows, int seed) {
    Image image(columns, rows);
    // The red channel wraps at 256, so with seed 7 row 45 has 255 and row 46 starts again at 0.
    for (int y = 0; y < rows; ++y)
        std::ranges::fill(image.row(y), premultiplied({static_cast<std::uint8_t>(seed * 30 + y), 90, 200}, 100));
    return image;
}

/// A tablet's surface with an empty scene on stage.
class Drawing : public benchmark::Fixture {
protected:
    void SetUp(benchmark::State& state) override {
        context = drive::OffscreenContext::create(width, height);
        if (!context)
            return state.SkipWithError("no OpenGL ES 2");
        // The renderer is a singleton and outlives the context of the previous run, so it has to
        // hear of the new one before it draws.
        Renderer::instance().contextRecreated();
        Screen::instance().setFrameSize(page.size);
        scene = create<Scene>();
        Director::instance().replaceScene(scene);
    }

    void TearDown(benchmark::State&) override {
        Director::instance().end();
        context = nullptr;
    }

    void compareFrames(benchmark::State& state, auto&& moveNodes, auto&& drawPlainly) {
        const auto ours = [&] {
            moveNodes();
            Director::instance().step(1.0f / 60);
            Renderer::instance().drawFrame(*scene);
            // Waiting for GL to finish puts the drawing itself into the measured time, not just
            // the issuing of commands.
            glFinish();
        };
        const auto baseline = [&] {
            drawPlainly();
            glFinish();
        };

        // This picture must be read before the baseline draws over the same framebuffer.
        ours();
        const auto ourPicture = drive::Picture::ofFramebuffer(width, height);
        baseline();
        if (ourPicture != drive::Picture::ofFramebuffer(width, height))
            return state.SkipWithError("the two do not draw the same");

        bench::compare(state, ours, baseline);
        // An uncounted frame follows the baseline's last one, so that the count below covers
        // exactly one frame that comes straight after another of ours.
        ours();
        const std::size_t before = bench::allocationCount();
        ours();
        const std::size_t allocations = bench::allocationCount() - before;
        state.counters["allocations"] = static_cast<double>(allocations);
        state.counters["draw_calls"] = Renderer::instance().drawCalls();
    }

    std::unique_ptr<drive::OffscreenContext> context;
    Scene* scene = nullptr;
};

BENCHMARK_DEFINE_F(Drawing, EightBlendedLayers)(benchmark::State& state) {
    // A skip in SetUp does not keep the library from entering the body, so this check comes before
    // any GL call.
    if (!context)
        return;
    bench::PlainGl plain(page.size);
    std::vector<unsigned> textures;
    for (int layer = 0; layer < 8; ++layer) {
        Image image = veil(width, height, layer);
        // The upload has to come first, as the next line moves the image away.
        textures.push_back(bench::PlainGl::upload(image));
        Sprite* sprite = Sprite::fromTexture(Texture::fromImage(std::move(image)));
        sprite->setPosition(page.center());
        scene->addChild(sprite);
    }

    compareFrames(
        state, [] {},
        [&] {
            plain.beginFrame();
            for (const unsigned texture : textures)
                plain.draw(texture, {&page, 1});
        });
}

BENCHMARK_DEFINE_F(Drawing, MovingSprites)(benchmark::State& state) {
    if (!context)
        return;
    constexpr int count = 2000;
    constexpr int side = 32;
    // The remainders keep the whole sprite on the page: index 100 in frame 10 gives x = 3710 %
    // 1504 = 702 and y = 10120 % 2016 = 40.
    const auto cornerOf = [](int index, int frame) {
        return Vec2{static_cast<float>((index * 37 + frame) % (width - side)),
                    static_cast<float>((index * 101 + 2 * frame) % (height - side))};
    };

    const Image image = veil(side, side, 0);
    const Ref<Texture> texture = Texture::fromImage(image);
    for (int index = 0; index < count; ++index) {
        Sprite* sprite = Sprite::fromTexture(texture);
        // With a zero anchor the position is the sprite's corner, as it is for the plain boxes.
        sprite->setAnchor({});
        scene->addChild(sprite);
    }
    bench::PlainGl plain(page.size);
    const unsigned plainTexture = bench::PlainGl::upload(image);
    std::vector<Rect> boxes(count);

    int frame = 0;
    const auto moveNodes = [&] {
        // Only our side advances the frame; the plain loop reads the same number, so both draw the
        // same positions when they are compared.
        ++frame;
        for (int index = 0; Node * sprite : scene->children())
            sprite->setPosition(cornerOf(index++, frame));
    };
    compareFrames(state, moveNodes, [&] {
        for (int index = 0; Rect & box : boxes)
            box = {cornerOf(index++, frame), {side, side}};
        plain.beginFrame();
        plain.draw(plainTexture, boxes);
    });
}

BENCHMARK_REGISTER_F(Drawing, EightBlendedLayers)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(Drawing, MovingSprites)->Iterations(400)->Unit(benchmark::kMillisecond);

} // namespace
