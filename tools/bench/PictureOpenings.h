#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// Which picture files of a tree this process opens, on any of its threads, between two calls of `take`. The opening
/// calls of the C library are caught on their way in, so the book's own code is measured as it is, and other
/// processes that read the same tree are not counted. One at a time.
class PictureOpenings {
public:
    explicit PictureOpenings(const std::filesystem::path& tree);
    PictureOpenings(const PictureOpenings&) = delete;
    PictureOpenings& operator=(const PictureOpenings&) = delete;
    ~PictureOpenings();

    /// Why the openings cannot be trusted: the library's way of opening a file is not caught, or another
    /// process's opening is. None when they can.
    std::optional<std::string> fault();

    /// Full paths, each once, in the order of their first opening.
    std::vector<std::string> take();

private:
    std::string tree;
};

} // namespace bench
