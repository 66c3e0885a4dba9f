#include "standin/Configuration.h"

#include "device/Host.h"
#include "files/Settings.h"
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
    for (const auto& [key, address] :
         {std::pair{"content-server", &contentServer}, {"education-server", &educationServer}})
        if (address->empty())
            host.configuration.erase(key);
        else
            host.configuration[key] = *address;
    engine::Screen::instance().setFrameSize(displayOf(device).size());
    // A host process may switch on more than one device, each with its own folder.
    engine::reopenSettings();
}

} // namespace standin
