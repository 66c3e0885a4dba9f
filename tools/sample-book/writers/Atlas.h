#pragma once

#include "art/Style.h"
#include "writers/Output.h"

namespace sample {

/// Named pictures packed into one.
class Atlas {
public:
    void add(const std::string& name, const Picture& picture) { regions.push_back({name, picture}); }
    const Picture* find(std::string_view name) const;

    /// Writes `path`.png and a skeleton's `path`.atlas.
    void writeForSkeleton(const std::string& path, Output& output);
    /// Writes `path`.png and a sprite sheet's `path`.plist.
    void writeSpriteSheet(const std::string& path, Output& output);

private:
    struct Region {
        std::string name;
        Picture picture;
        /// From the top left corner.
        int x = 0;
        int y = 0;
    };

    Picture pack();

    std::vector<Region> regions;
};

} // namespace sample
