// A finger scratching a cover the size of a tablet page, against the idle frames of the same page: each moving frame
// erases into the cover's texture on top of the drawing.

#include "Widgets/QORScratch.h"
#include "bench/Ratio.h"
#include "drive/OffscreenContext.h"
#include "drive/Picture.h"
#include "drive/TemporaryFolder.h"
#include "files/FileSystem.h"
#include "input/TouchDispatcher.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "scene/Screen.h"

#include <GLES2/gl2.h>

using namespace engine;

namespace {

constexpr int width = 1536;
constexpr int height = 2048;

void scratchingAPage(benchmark::State& state) {
    const auto context = drive::OffscreenContext::create(width, height);
    if (!context)
        return state.SkipWithError("no OpenGL ES 2");
    Renderer::instance().contextRecreated();
    Screen::instance().setFrameSize({width, height});

    const drive::TemporaryFolder folder;
    const auto paint = [&](const std::string& name, int side, Rgba color) {
        std::filesystem::create_directories((folder.path() / name).parent_path());
        drive::Picture(side == 0 ? width : side, side == 0 ? height : side, [color](int x, int y) {
            return Rgba{color.r, static_cast<std::uint8_t>(color.g + (x + y) % 7), color.b, 255};
        }).savePng(folder.path() / name);
    };
    paint("cover.png", 0, {230, 220, 200});
    paint("picture.png", 0, {40, 90, 160});
    paint("Images/paint.png", 96, {255, 255, 255});
    files::addSearchPath(folder.path().string());

    Scene* scene = create<Scene>();
    auto* scratch = create<QORScratch>();
    for (const auto& [name, file] : {std::pair{"first_layer", "cover.png"}, {"second_layer", "picture.png"}}) {
        Sprite* layer = Sprite::fromFile(file);
        layer->setName(name);
        layer->setPosition({width / 2.0f, height / 2.0f});
        scratch->addChild(layer);
    }
    scene->addChild(scratch);
    Director::instance().replaceScene(scene);
    Director::instance().step(0);

    const auto frame = [] {
        Director::instance().step(1.0f / 60);
        Renderer::instance().drawFrame(*Director::instance().root());
        glFinish();
    };
    int moves = 0;
    TouchDispatcher::instance().dispatch(TouchPhase::Began, 0, {100, 100});
    const auto scratching = [&] {
        ++moves;
        TouchDispatcher::instance().dispatch(
            TouchPhase::Moved, 0,
            {static_cast<float>(100 + moves * 7 % 1300), static_cast<float>(100 + moves * 13 % 1800)});
        frame();
    };
    bool fingerDown = true;
    const auto lift = [&](bool down) {
        if (down != fingerDown)
            TouchDispatcher::instance().dispatch(down ? TouchPhase::Began : TouchPhase::Ended, 0, {100, 100});
        fingerDown = down;
    };
    bench::compare(
        state, [&] { lift(true), scratching(); }, [&] { lift(false), frame(); });
    Director::instance().end();
}
BENCHMARK(scratchingAPage)->Iterations(120)->Unit(benchmark::kMillisecond);

} // namespace
