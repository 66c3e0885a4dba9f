#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// Which picture files of a tree are opened, by anyone in the process, between two calls of `take`. It watches from
/// outside, so that the book's own code is measured as it is.
class PictureOpenings {
public:
    explicit PictureOpenings(const std::filesystem::path& tree);
    PictureOpenings(const PictureOpenings&) = delete;
    PictureOpenings& operator=(const PictureOpenings&) = delete;
    ~PictureOpenings();

    bool isWatching() const { return watcher >= 0; }

    /// Full paths, each once, in the order of their first opening.
    std::vector<std::string> take();

private:
    int watcher = -1;
    std::map<int, std::filesystem::path> folders;
};

} // namespace bench
