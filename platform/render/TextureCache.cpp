#include "render/TextureCache.h"

#include "base/Log.h"
#include "files/FileSystem.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static auto& cache = *new TextureCache;
    return cache;
}

Ref<Texture> TextureCache::load(std::string_view path) {
    const std::string fullPath = files::fullPath(path);
    if (fullPath.empty()) {
        reportMissing(Missing::File, files::withinAssets(path));
        return nullptr;
    }
    if (const auto known = byFullPath.find(fullPath); known != byFullPath.end())
        return known->second;

    Ref<Texture> texture = Texture::fromFile(fullPath);
    if (texture)
        byFullPath.emplace(fullPath, texture);
    return texture;
}

PictureDecoder::Batch TextureCache::decodeAhead(std::span<const std::string> paths,
                                                PictureDecoder::Batch::For use) const {
    PictureDecoder::Batch batch(use);
    for (const std::string& path : paths)
        // A skeleton's atlas pages are held outside the cache.
        if (std::string fullPath = files::fullPath(path);
            !fullPath.empty() && !byFullPath.contains(fullPath) && !Texture::isHeld(fullPath))
            batch.add(fullPath);
    return batch;
}

namespace {

struct QueuedPictures : Object {
    explicit QueuedPictures(PictureDecoder::Batch batch) : batch(std::move(batch)) {}
    PictureDecoder::Batch batch;
};

} // namespace

void TextureCache::decodeAheadThisFrame(std::span<const std::string> paths) const {
    holdUntilFrameEnd(makeRef<QueuedPictures>(decodeAhead(paths)).get());
}

void TextureCache::removeUnused() {
    std::erase_if(byFullPath, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::forget(std::string_view path) {
    if (const auto known = byFullPath.find(files::fullPath(path));
        known != byFullPath.end() && known->second->referenceCount() == 1)
        byFullPath.erase(known);
}

} // namespace engine
