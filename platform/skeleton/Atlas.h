#pragma once

#include "base/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Says where the images of a skeleton lie on its texture pages.
struct Atlas {
    struct Page {
        std::string file;
        /// Zero if the atlas does not state it.
        Size size;
    };

    struct Region {
        std::size_t page = 0;
        /// The top left corner on the page.
        Vec2 corner;
        /// Packed a quarter turn counter-clockwise.
        bool rotated = false;
        /// Of the image before its clear margins were trimmed.
        Size original;
        /// What trimming left of the image, measured from its bottom left.
        Rect kept;
    };

    /// Nothing, and a log line that names `source`, if the text is malformed.
    static std::optional<Atlas> parse(std::string_view text, std::string_view source);

    /// Of a point of the untrimmed image, measured from its bottom left. (0, 0) is the page's top left.
    Vec2 textureCoordinates(const Region& region, Vec2 point) const;

    std::vector<Page> pages;
    std::map<std::string, Region, std::less<>> regions;
    /// Where it was read from, so that a skeleton that asks for a region it lacks can name it.
    std::string source;
};

} // namespace engine
