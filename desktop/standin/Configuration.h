#pragma once

#include "standin/DeviceClass.h"

#include <filesystem>
#include <string>

namespace standin {

/// What every host lets its user choose.
struct Configuration {
    DeviceClass device = DeviceClass::Tablet;
    std::string language = "en";
    std::filesystem::path assets = BOOK_SAMPLE_DIR;
    std::filesystem::path dataFolder;
    /// Empty: there is none.
    std::string contentServer;
    std::string educationServer;

    /// Tells the library. A data folder that does not exist yet is created.
    void apply() const;
};

} // namespace standin
