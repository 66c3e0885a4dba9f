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

    /// Writes a file, with the folders that lead to it. In a mirror it replaces the link, never what it leads to.
    void put(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path file = *this / name;
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::remove(file);
        std::ofstream(file, std::ios::binary) << bytes;
    }

    /// Makes the folder a copy of the tree `of`, as links, so that a test may replace single files of it.
    void mirror(const std::filesystem::path& of) const {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(of)) {
            const fs::path copy = fs::path(root) / fs::relative(entry.path(), of);
            if (entry.is_directory())
                fs::create_directories(copy);
            else
                fs::create_symlink(entry.path(), copy);
        }
    }

private:
    drive::TemporaryFolder folder;
    std::string root = folder.path();
};
