#pragma once

#include "drive/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <string>

/// The driver's temporary folder, with paths as the library takes them.
class TemporaryFolder {
public:
    const std::string& path() const { return root; }
    std::string operator/(const std::string& name) const { return root + "/" + name; }

    /// Writes a file, with the folders that lead to it.
    void put(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path file = *this / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

private:
    drive::TemporaryFolder folder;
    std::string root = folder.path();
};
