#pragma once

#include "render/PictureDecoder.h"
#include "render/Texture.h"

#include <span>

#include <unordered_map>

namespace engine {

/// Shares one texture among all the users of a file.
class TextureCache {
public:
    static TextureCache& instance();

    /// Null when the file is missing (reported) or undecodable (logged); a failure is not remembered.
    Ref<Texture> load(std::string_view path);

    /// Starts decoding those of the files that are there and not cached, for the loads that follow while the batch
    /// lives. Reports nothing: the loads do.
    [[nodiscard]] PictureDecoder::Batch
    decodeAhead(std::span<const std::string> paths,
                PictureDecoder::Batch::For use = PictureDecoder::Batch::For::Building) const;
    /// The same for the loads until the end of the frame: a page's build and its entry.
    void decodeAheadThisFrame(std::span<const std::string> paths) const;

    /// Drops the textures that nothing else holds.
    void removeUnused();
    /// The same for the texture of that one file.
    void forget(std::string_view path);

private:
    std::unordered_map<std::string, Ref<Texture>> byFullPath;
};

} // namespace engine
