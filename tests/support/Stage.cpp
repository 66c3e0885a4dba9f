/*
 * Starts the simulated device on the fixture's two temporary folders and puts an empty scene on
 * it. A picture of one colour goes through the painting form of writePng.
 */
#include "support/Stage.h"

#include "files/FileSystem.h"

Stage::Stage(standin::DeviceClass device) {
    if (!switchOn({.device = device, .assets = assets.path(), .dataFolder = data.path()}))
        throw std::runtime_error("No OpenGL ES 2 is available");
    scene = engine::create<engine::Scene>();
    engine::Director::instance().replaceScene(scene);
    engine::Director::instance().step(0);
}

void Stage::useSampleBook() {
    engine::files::addSearchPath(BOOK_SAMPLE_DIR);
}

void Stage::writePng(const std::string& path, int width, int height, engine::Rgba color) const {
    writePng(path, width, height, [color](int, int) { return color; });
}

void Stage::writePng(const std::string& path, int width, int height,
                     const std::function<engine::Rgba(int, int)>& paint) const {
    // Putting an empty file first makes the folders that lead to it; the picture is then saved
    // over it.
    writeAsset(path, "");
    EXPECT_TRUE(drive::Picture(width, height, paint).savePng(assets / path)) << path;
}
