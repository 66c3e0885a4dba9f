/*
 * Loads a skeleton's data and textures and shares them among the instances that name the same pair
 * of paths. load looks in a table of weak pointers and calls readAsset when no living asset is
 * there; readAsset gives null as soon as one step fails.
 */
#include "skeleton/SkeletonAsset.h"

#include "files/FileSystem.h"
#include "render/PictureDecoder.h"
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
    // By full path, as a scene's list of pictures queues atlas pages to decode ahead.
    std::vector<std::string> pictures;
    // The paths keep the order of the atlas pages, because the loading loop below pairs the two by
    // index.
    for (const Atlas::Page& page : atlas->pages) {
        const std::string file = folder + page.file;
        std::string found = files::fullPath(file);
        pictures.push_back(found.empty() ? file : std::move(found));
    }
    PictureDecoder::Batch decoding;
    if (pictures.size() > 1)
        for (const std::string& picture : pictures)
            decoding.add(picture);
    std::vector<Ref<Texture>> pages;
    for (std::size_t index = 0; index < atlas->pages.size(); ++index) {
        Atlas::Page& page = atlas->pages[index];
        const Ref<Texture> texture = Texture::fromFile(pictures[index]);
        if (!texture)
            return nullptr;
        // If either dimension is 0, both come from the texture: 512 by 0 is replaced whole. This
        // has to happen before parse reads the atlas.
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
    // Allocated and never deleted, so the table is not destroyed at program exit.
    static auto& inUse = *new std::map<Paths, std::weak_ptr<const SkeletonAsset>>;
    // This also sweeps out what a failed load left behind, as an empty weak pointer counts as
    // expired. The next call for those paths reads the files again.
    std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });

    auto& shared = inUse[Paths(jsonPath, atlasPath)];
    auto asset = shared.lock();
    if (!asset)
        shared = asset = readAsset(jsonPath, atlasPath);
    return asset;
}

} // namespace engine
