#include "skeleton/SkeletonAsset.h"

#include "files/FileSystem.h"
#include "render/TextureCache.h"
#include "skeleton/Atlas.h"

namespace engine {
namespace {

std::shared_ptr<const SkeletonAsset> readAsset(std::string_view jsonPath, std::string_view atlasPath) {
    const auto json = files::read(jsonPath);
    const auto atlasText = json ? files::read(atlasPath) : std::nullopt;
    auto atlas = atlasText ? Atlas::parse(*atlasText, atlasPath) : std::nullopt;
    if (!atlas)
        return nullptr;

    const std::string folder = files::folderOf(atlasPath);
    std::vector<std::string> pictures;
    for (const Atlas::Page& page : atlas->pages)
        pictures.push_back(folder + page.file);
    // Through the cache, so that a scene's list of pictures, which names atlas pages, skips those already held.
    const auto decoding =
        atlas->pages.size() > 1 ? TextureCache::instance().decodeAhead(pictures) : PictureDecoder::Batch();
    std::vector<Ref<Texture>> pages;
    for (std::size_t index = 0; index < atlas->pages.size(); ++index) {
        Atlas::Page& page = atlas->pages[index];
        const Ref<Texture> texture = TextureCache::instance().load(pictures[index]);
        if (!texture)
            return nullptr;
        if (page.size.width == 0 || page.size.height == 0)
            page.size = texture->size();
        pages.push_back(texture);
    }

    auto data = SkeletonData::parse(*json, *atlas, jsonPath);
    return data ? std::make_shared<SkeletonAsset>(SkeletonAsset{std::move(*data), std::move(pages)}) : nullptr;
}

} // namespace

std::shared_ptr<const SkeletonAsset> SkeletonAsset::load(std::string_view jsonPath, std::string_view atlasPath) {
    using Paths = std::pair<std::string, std::string>;
    static auto& inUse = *new std::map<Paths, std::weak_ptr<const SkeletonAsset>>;
    std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });

    auto& shared = inUse[Paths(jsonPath, atlasPath)];
    auto asset = shared.lock();
    if (!asset)
        shared = asset = readAsset(jsonPath, atlasPath);
    return asset;
}

} // namespace engine
