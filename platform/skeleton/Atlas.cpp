#include "skeleton/Atlas.h"

#include "base/Log.h"

#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// Removes the text up to the separator, and the separator, and returns that text.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return trimmed(head);
}

/// The "key: value" lines below the name of a page or a region.
class Fields {
public:
    Fields(std::string_view ownerName, std::string_view& text) : owner(ownerName) {
        for (std::string_view rest = text;; text = rest) {
            std::string_view line = takeUntil(rest, '\n');
            if (line.find(':') == line.npos)
                break;
            const std::string_view key = takeUntil(line, ':');
            values[key] = trimmed(line);
        }
    }

    std::string_view text(std::string_view key) const { return values.contains(key) ? values.at(key) : ""; }

    /// Required unless there is a fallback.
    Vec2 pair(std::string_view key, std::optional<Vec2> fallback = {}) const {
        if (fallback && !values.contains(key))
            return *fallback;
        std::string_view rest = text(key);
        const std::string_view first = takeUntil(rest, ',');
        return {number(first, key), number(trimmed(rest), key)};
    }

    Size size(std::string_view key, std::optional<Vec2> fallback = {}) const {
        const Vec2 extent = pair(key, fallback);
        if (extent.x < 0 || extent.y < 0)
            reject(key);
        return {extent.x, extent.y};
    }

    [[noreturn]] void reject(std::string_view key) const {
        throw std::runtime_error(fmt::format("\"{}\" has no valid \"{}\"", owner, key));
    }

private:
    float number(std::string_view digits, std::string_view key) const {
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc{} || end != digits.data() + digits.size())
            reject(key);
        return static_cast<float>(value);
    }

    std::string_view owner;
    std::map<std::string_view, std::string_view> values;
};

Atlas::Region readRegion(const Fields& fields, std::size_t page) {
    const std::string_view rotation = fields.text("rotate");
    const bool rotated = rotation == "true" || rotation == "90";
    if (!rotated && !rotation.empty() && rotation != "false" && rotation != "0")
        fields.reject("rotate");

    const Size kept = fields.size("size");
    const Size original = fields.size("orig", kept.toVec2());
    if (original.width == 0 || original.height == 0)
        fields.reject("orig");
    return {page, fields.pair("xy"), rotated, original, {fields.pair("offset", Vec2{}), kept}};
}

Atlas readAtlas(std::string_view text) {
    Atlas atlas;
    bool startsPage = true;
    while (!text.empty()) {
        const std::string_view name = takeUntil(text, '\n');
        if (name.empty()) {
            startsPage = true;
            continue;
        }
        const Fields fields(name, text);
        if (std::exchange(startsPage, false))
            atlas.pages.push_back({std::string(name), fields.size("size", Vec2{})});
        else
            atlas.regions.emplace(name, readRegion(fields, atlas.pages.size() - 1));
    }
    return atlas;
}

} // namespace

std::optional<Atlas> Atlas::parse(std::string_view text, std::string_view source) {
    try {
        Atlas atlas = readAtlas(text);
        atlas.source = source;
        return atlas;
    } catch (const std::runtime_error& error) {
        log("Malformed atlas {}: {}", source, error.what());
        return {};
    }
}

Vec2 Atlas::textureCoordinates(const Region& region, Vec2 point) const {
    const float fromLeft = point.x - region.kept.minX();
    const float fromTop = region.kept.maxY() - point.y;
    const Vec2 pixel =
        region.corner + (region.rotated ? Vec2{fromTop, region.kept.size.width - fromLeft} : Vec2{fromLeft, fromTop});
    const Size page = pages[region.page].size;
    return {pixel.x / page.width, pixel.y / page.height};
}

} // namespace engine
