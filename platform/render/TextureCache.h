#pragma once

#include "render/Texture.h"

#include <unordered_map>

namespace engine {

/// Shares one texture among all the users of a file.
class TextureCache {
public:
    static TextureCache& instance();

    /// Null when the file is missing (reported) or undecodable (logged); a failure is not remembered.
    Ref<Texture> load(std::string_view path);

    /// Drops the textures that nothing else holds.
    void removeUnused();

private:
    std::unordered_map<std::string, Ref<Texture>> byFullPath;
};

} // namespace engine
