#include "scene/SpriteFrameCache.h"

#include "base/Log.h"
#include "files/FileSystem.h"
#include "files/PropertyList.h"
#include "render/TextureCache.h"

#include <charconv>

namespace engine {
namespace {

/// The numbers of a text like "{{2,4},{60,80}}"; 0 for those it lacks.
template <std::size_t count>
std::array<float, count> numbersIn(const Value& value) {
    const std::string text = value.asString();
    std::array<float, count> numbers{};
    std::size_t at = 0;
    for (float& number : numbers) {
        at = text.find_first_not_of("{}, ", at);
        if (at == std::string::npos)
            break;
        at = std::from_chars(text.data() + at, text.data() + text.size(), number).ptr - text.data();
    }
    return numbers;
}

SpriteFrame readFrame(const Value& entry) {
    const auto [x, y, width, height] = numbersIn<4>(entry["frame"]);
    const auto [offsetX, offsetY] = numbersIn<2>(entry["offset"]);
    const auto [fullWidth, fullHeight] = numbersIn<2>(entry["sourceSize"]);
    return {.rect = {{x, y}, {width, height}},
            .rotated = entry["rotated"].asBool(),
            .offset = {offsetX, offsetY},
            .untrimmedSize = {fullWidth, fullHeight}};
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static auto& cache = *new SpriteFrameCache;
    return cache;
}

bool SpriteFrameCache::addSheet(std::string_view path) {
    if (sheets.contains(path))
        return true;
    const Value sheet = readPropertyList(path);
    if (sheet.asDictionary().empty())
        return false;
    const std::string pictureName = sheet["metadata"]["textureFileName"].asString();
    if (pictureName.empty()) {
        log("The sprite sheet {} names no picture", path);
        return false;
    }
    return add(path, sheet, files::folderOf(path) + pictureName);
}

bool SpriteFrameCache::addSheet(std::string_view path, std::string_view picture) {
    if (sheets.contains(path))
        return true;
    const Value sheet = readPropertyList(path);
    return !sheet.asDictionary().empty() && add(path, sheet, picture);
}

bool SpriteFrameCache::add(std::string_view path, const Value& sheet, std::string_view picture) {
    if (!TextureCache::instance().load(picture))
        return false;
    for (const auto& [name, entry] : sheet["frames"].asDictionary())
        entries.insert_or_assign(name, Entry{std::string(picture), readFrame(entry)});
    sheets.emplace(path);
    return true;
}

std::optional<SpriteFrame> SpriteFrameCache::find(std::string_view name) const {
    const auto entry = entries.find(name);
    if (entry == entries.end())
        return std::nullopt;
    SpriteFrame frame = entry->second.frame;
    frame.texture = TextureCache::instance().load(entry->second.picture);
    return frame;
}

} // namespace engine
