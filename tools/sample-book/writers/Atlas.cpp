/*
 * Packs pictures in rows onto one page and writes that page with a text or property list that says
 * where each picture lies. Both writers call pack first: it sorts the regions and fills in their x
 * and y, which the writers then read. Until then the positions are 0.
 */
#include "writers/Atlas.h"

#include <algorithm>
#include <cmath>

namespace sample {
namespace {

std::string pictureName(const std::string& path) {
    return std::filesystem::path(path).filename().string() + ".png";
}

} // namespace

const Picture* Atlas::find(std::string_view name) const {
    // The pointer leads into regions, so it holds until the next add or pack. Of two equal names
    // the first is found.
    const auto found = std::ranges::find(regions, name, &Region::name);
    return found == regions.end() ? nullptr : &found->picture;
}

Picture Atlas::pack() {
    constexpr int gap = 2;
    // With the tallest first, the first picture of a row sets its height and the later ones fit
    // beside it. Equal heights keep their order.
    std::ranges::stable_sort(regions, std::greater(), [](const Region& region) { return region.picture.height(); });
    double area = 0;
    int widest = 0;
    for (const Region& region : regions) {
        area += region.picture.width() * region.picture.height();
        widest = std::max(widest, region.picture.width());
    }
    // A row is at least as long as the widest picture. Four pictures of 100 by 100 give 200 * 1.25
    // = 250, so two fit in a row and the page becomes 202 by 202.
    const int shelfLength = std::max(widest, int(std::sqrt(area) * 1.25));

    int x = 0, y = 0, width = 1, height = 1;
    for (Region& region : regions) {
        if (x + region.picture.width() > shelfLength) {
            x = 0;
            y = height + gap;
        }
        region.x = x;
        region.y = y;
        width = std::max(width, x + region.picture.width());
        height = std::max(height, y + region.picture.height());
        x += region.picture.width() + gap;
    }

    Picture page({0, 0, double(width), double(height)});
    // Regions count y from the top, painting from the bottom: on a page 202 high, a picture 100
    // high at top 0 is painted at 102.
    for (const auto& [name, picture, left, top] : regions)
        picture.placedAt({double(left), double(height - top - picture.height())}).paintOn(page.pen().get());
    return page;
}

void Atlas::writeForSkeleton(const std::string& path, Output& output) {
    const Picture page = pack();
    std::string text = fmt::format("\n{}\nsize: {},{}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n",
                                   pictureName(path), page.width(), page.height());
    for (const auto& [name, picture, x, y] : regions)
        text += fmt::format("{0}\n  rotate: false\n  xy: {1}, {2}\n  size: {3}, {4}\n  orig: {3}, {4}\n"
                            "  offset: 0, 0\n  index: -1\n",
                            name, x, y, picture.width(), picture.height());
    output.writePicture(path + ".png", page);
    output.write(path + ".atlas", text);
}

void Atlas::writeSpriteSheet(const std::string& path, Output& output) {
    output.writePicture(path + ".png", pack());
    Json frames = Json::object();
    for (const auto& [name, picture, x, y] : regions) {
        // Doubled braces print as single ones: a picture of 64 by 32 at 10,20 gets the frame
        // "{{10,20},{64,32}}".
        const std::string size = fmt::format("{{{},{}}}", picture.width(), picture.height());
        frames.set(name, Json::object({{"frame", fmt::format("{{{{{},{}}},{}}}", x, y, size)},
                                       {"offset", "{0,0}"},
                                       {"rotated", false},
                                       {"sourceSize", size}}));
    }
    const Json metadata = Json::object({{"format", 2}, {"textureFileName", pictureName(path)}});
    output.writePlist(path + ".plist", Json::object({{"frames", frames}, {"metadata", metadata}}));
}

} // namespace sample
