#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

/// A fresh folder that goes with all its content.
class TemporaryFolder {
public:
    TemporaryFolder() {
        if (!::mkdtemp(root.data()))
            std::abort();
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(root); }

    const std::string& path() const { return root; }
    std::string operator/(const std::string& name) const { return root + "/" + name; }

    /// Writes a file, with the folders that lead to it.
    void put(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path file = *this / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

private:
    std::string root = std::filesystem::temp_directory_path() / "book-test-XXXXXX";
};
