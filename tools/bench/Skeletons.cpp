// A swarm page loads hundreds of one small figure. After the first, an instance should cost next to nothing, and the
// whole swarm should go to GL in one call.

#include "bench/Allocations.h"
#include "bench/Ratio.h"
#include "device/Host.h"
#include "drive/OffscreenContext.h"
#include "drive/Picture.h"
#include "drive/TemporaryFolder.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "scene/Screen.h"
#include "skeleton/Skeleton.h"

#include <fstream>

using namespace engine;

namespace {

constexpr int swarmSize = 370;

/// Four bones, three images and a bending mesh, with a looping walk that keys all of them and fires an event.
constexpr std::string_view beetle = R"({
    "skeleton": {"width": 40, "height": 30},
    "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 10},
              {"name": "left", "parent": "body", "x": -8, "length": 10},
              {"name": "right", "parent": "body", "x": 8, "length": 10}],
    "slots": [{"name": "left", "bone": "left", "attachment": "leg"},
              {"name": "right", "bone": "right", "attachment": "leg"},
              {"name": "shell", "bone": "body", "attachment": "shell"},
              {"name": "spot", "bone": "body", "color": "ffffffcc", "attachment": "spot"}],
    "skins": {"default": {
        "left": {"leg": {"x": 5, "rotation": -90, "width": 4, "height": 10}},
        "right": {"leg": {"x": 5, "rotation": -90, "width": 4, "height": 10}},
        "shell": {"shell": {"width": 30, "height": 20}},
        "spot": {"spot": {"type": "mesh", "uvs": [0, 0, 1, 0, 1, 1, 0, 1], "triangles": [0, 1, 2, 2, 3, 0],
                          "vertices": [-4, 4, 4, 4, 4, -4, -4, -4], "hull": 4}}}},
    "events": {"step": {}},
    "animations": {"walk": {
        "bones": {
            "body": {"translate": [{"y": 0, "curve": [0.25, 0, 0.75, 1]}, {"time": 0.5, "y": 2}, {"time": 1, "y": 0}]},
            "left": {"rotate": [{"angle": -20}, {"time": 0.5, "angle": 20}, {"time": 1, "angle": -20}]},
            "right": {"rotate": [{"angle": 20}, {"time": 0.5, "angle": -20}, {"time": 1, "angle": 20}]}},
        "slots": {"spot": {"color": [{"color": "ffffffff"}, {"time": 0.5, "color": "ff8080ff"}, {"time": 1}]}},
        "deform": {"default": {"spot": {"spot": [{}, {"time": 0.5, "vertices": [1, 1, -1, 1]}, {"time": 1}]}}},
        "events": [{"time": 0.5, "name": "step"}]}}})";

constexpr std::string_view beetleAtlas = R"(
beetle.png
size: 64,64
format: RGBA8888
filter: Linear,Linear
repeat: none
shell
  rotate: false
  xy: 0, 0
  size: 30, 20
  orig: 30, 20
  offset: 0, 0
  index: -1
leg
  rotate: true
  xy: 32, 0
  size: 4, 10
  orig: 4, 10
  offset: 0, 0
  index: -1
spot
  rotate: false
  xy: 0, 24
  size: 8, 8
  orig: 8, 8
  offset: 0, 0
  index: -1
)";

class Skeletons : public benchmark::Fixture {
protected:
    void SetUp(benchmark::State& state) override {
        context = drive::OffscreenContext::create(1024, 768);
        if (!context)
            return state.SkipWithError("no OpenGL ES 2");
        host().assetRoot = folder.path().string();
        std::ofstream(folder.path() / "beetle.json") << beetle;
        std::ofstream(folder.path() / "beetle.atlas") << beetleAtlas;
        drive::Picture(64, 64, [](int x, int y) {
            return Rgba{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 90, 255};
        }).savePng(folder.path() / "beetle.png");

        Renderer::instance().contextRecreated();
        Screen::instance().setFrameSize({1024, 768});
        scene = create<Scene>();
        Director::instance().replaceScene(scene);
        Director::instance().step(0);
    }

    void TearDown(benchmark::State&) override {
        Director::instance().end();
        context = nullptr;
    }

    /// Instances that walk in rows across the screen, each from its own point in the loop.
    void addSwarm(int count) {
        for (int index = 0; index < count; ++index) {
            Skeleton* skeleton = Skeleton::load("beetle.json", "beetle.atlas");
            if (!skeleton)
                return;
            skeleton->loop(0, "walk").setTime(Seconds(index * 0.013));
            const int column = index % 20, row = index / 20;
            skeleton->setPosition({static_cast<float>(20 + column * 50), static_cast<float>(20 + row * 40)});
            scene->addChild(skeleton);
        }
    }

    /// Down to the last instance, so that the next load reads the files again.
    void clearSwarm() {
        scene->removeAllChildren();
        releaseFrameHolds();
    }

    void frame() {
        Director::instance().step(1.0f / 60);
        Renderer::instance().drawFrame(*scene);
    }

    std::unique_ptr<drive::OffscreenContext> context;
    drive::TemporaryFolder folder;
    Scene* scene = nullptr;
};

BENCHMARK_DEFINE_F(Skeletons, SwarmOfOneFigure)(benchmark::State& state) {
    if (!context)
        return;
    const int texturesBefore = Texture::usage().count;
    addSwarm(1);
    if (scene->children().size() != 1)
        return state.SkipWithError("the figure does not load");
    clearSwarm();
    // Else the loads below would not start cold.
    if (Texture::usage().count != texturesBefore)
        return state.SkipWithError("the figure's files outlive it");

    bench::compare(
        state, [&] { addSwarm(swarmSize); }, [&] { addSwarm(1); }, [&] { clearSwarm(); });

    addSwarm(swarmSize);
    for (int warming = 0; warming < 70; ++warming)
        frame();
    state.counters["draw_calls"] = Renderer::instance().drawCalls();

    const std::size_t before = bench::allocationCount();
    for (int steps = 0; steps < 120; ++steps)
        Director::instance().step(1.0f / 60);
    state.counters["step_allocations"] = static_cast<double>(bench::allocationCount() - before);
    const std::size_t beforeDrawing = bench::allocationCount();
    Renderer::instance().drawFrame(*scene);
    state.counters["draw_allocations"] = static_cast<double>(bench::allocationCount() - beforeDrawing);
    clearSwarm();
}

BENCHMARK_REGISTER_F(Skeletons, SwarmOfOneFigure)->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace
