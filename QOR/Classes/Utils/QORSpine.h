#pragma once

#include "skeleton/Skeleton.h"

#include <string_view>

/// Loads the book's skeletons by name.
class QORSpine {
public:
    QORSpine() = delete;

    /// A new skeleton without parent, animation or skin; null when its files are missing or malformed.
    ///
    /// The name spine_<word>_p<page>_<element> leads to the folder Spines/<word>/p<page>/, which also holds the atlas,
    /// named like the skeleton unless `atlasName` is given. A `path` (below Spines/, without ending) names both files
    /// outright; the other arguments are then ignored.
    static engine::Skeleton* loadSpineNamed(std::string_view name, float scale = 1, std::string_view atlasName = {},
                                            std::string_view path = {});
};
