#pragma once

#include "render/Texture.h"
#include "skeleton/SkeletonData.h"

#include <memory>

namespace engine {

/// What the instances of one skeleton share. It goes with the last of them.
struct SkeletonAsset {
    /// The asset of these files that is already in use, or else a new one. Null when a file is missing or malformed.
    static std::shared_ptr<const SkeletonAsset> load(std::string_view jsonPath, std::string_view atlasPath);

    SkeletonData data;
    std::vector<Ref<Texture>> pages;
};

} // namespace engine
