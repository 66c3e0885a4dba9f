/*
 * Turns a skeleton's name into file paths by cutting it at underscores, then loads it. A given
 * path skips the name handling and the scaling.
 */
#include "Utils/QORSpine.h"

#include <fmt/core.h>

namespace {

std::string_view firstField(std::string_view text) {
    return text.substr(0, text.find('_'));
}

/// The whole text when it has no underscore.
std::string_view afterFirstField(std::string_view text) {
    const std::size_t underscore = text.find('_');
    return underscore == text.npos ? text : text.substr(underscore + 1);
}

// For spine_fox_p12_head, rest is fox_p12_head and page is p12_head, which loses its p; the result
// is Spines/fox/p12/.
std::string folderOf(std::string_view name) {
    const std::string_view rest = afterFirstField(name);
    std::string_view page = afterFirstField(rest);
    // The page is empty when nothing follows the last underscore, as in spine_fox_, and
    // remove_prefix needs at least one character.
    if (!page.empty())
        page.remove_prefix(1); // The "p".
    return fmt::format("Spines/{}/p{}/", firstField(rest), firstField(page));
}

} // namespace

engine::Skeleton* QORSpine::loadSpineNamed(std::string_view name, float scale, std::string_view atlasName,
                                           std::string_view path) {
    if (!path.empty())
        return engine::Skeleton::load(fmt::format("Spines/{}.json", path), fmt::format("Spines/{}.atlas", path));

    const std::string folder = folderOf(name);
    auto* skeleton = engine::Skeleton::load(fmt::format("{}{}.json", folder, name),
                                            fmt::format("{}{}.atlas", folder, atlasName.empty() ? name : atlasName));
    if (skeleton)
        skeleton->setScale(scale);
    return skeleton;
}
