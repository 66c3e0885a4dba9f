#pragma once

#include "source/Device.h"
#include "writers/Skeleton.h"

#include <map>

namespace sample {

inline constexpr std::string_view nodeKeys =
    "name class data tag children at scale rotation z visible opacity color zone size anchor art canvas image blend "
    "flipX flipY skeleton particles button pressed label fontSize font align wraps touch layout place palette phone "
    "tablet only fit origin backdrop";

inline constexpr const char* labelFont = "fonts/book.otf";

/// What the scenes of one source share, so that nothing is made twice for the two devices.
struct Workshop {
    Output& output;
    /// By identity: the picture's path and the picture.
    std::map<std::string, std::pair<std::string, Picture>> pictures;
    /// Set-up poses by skeleton name.
    std::map<std::string, std::vector<Layer>> skeletons;
    /// The source's "skeletons", by name.
    std::map<std::string, Json> definitions;
};

/// Writes a scene file and all that its nodes define. Returns what it shows at rest, in screen points, back to front.
/// The caller checks the root's keys.
std::vector<Layer> writeScene(const std::string& path, const Json& root, const Device& device, const Style& style,
                              Workshop& workshop);

Picture renderThumbnail(const std::vector<Layer>& layers, const Device& device);

} // namespace sample
