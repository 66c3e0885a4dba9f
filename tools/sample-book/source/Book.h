#pragma once

#include "source/Device.h"

#include <filesystem>

namespace sample {

/// Where a page's source appears on one device.
struct Appearance {
    Device device;
    std::string chapter;
    int page;
    std::string className;
};

/// A page, or a bundle of assets that appears nowhere.
struct Source {
    /// Its path below sample/.
    std::string name;
    Json content;
    std::vector<Appearance> appearances;
};

/// The sample book's sources, with the page order that book.json gives them.
struct Book {
    std::vector<Source> sources;
    /// The property lists that gather something from every source, by path.
    Json plists;
    /// "greyfallow_p5_ipad" for each page that has no source of its own, and shows the fallback page.
    std::vector<std::string> pagesWithoutSource;
    /// One message for each source that could not be read. The book's plan depends on every source, so there is then
    /// nothing to build.
    std::vector<std::string> unreadable;
    /// One message for each other fault of the sources.
    std::vector<std::string> mistakes;

    static Book load(const std::filesystem::path& folder);
};

/// The files below a folder, in a fixed order; none when there is no such folder.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder);

} // namespace sample
