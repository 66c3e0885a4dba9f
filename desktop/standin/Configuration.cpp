#include "standin/Configuration.h"

#include "device/Host.h"
#include "scene/Screen.h"

namespace standin {

void Configuration::apply() const {
    // The settings store warns of a folder that cannot be written.
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);

    engine::Host& host = engine::host();
    host.assetRoot = std::filesystem::absolute(assets, ignored);
    host.dataFolder = std::filesystem::absolute(dataFolder, ignored);
    host.language = language;
    host.dpi = displayOf(device).dpi;
    if (!contentServer.empty())
        host.configuration["content-server"] = contentServer;
    if (!educationServer.empty())
        host.configuration["education-server"] = educationServer;
    engine::Screen::instance().setFrameSize(displayOf(device).size());
}

} // namespace standin
