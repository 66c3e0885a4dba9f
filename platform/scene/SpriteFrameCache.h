#pragma once

#include "scene/SpriteFrame.h"

#include <map>
#include <set>

namespace engine {

class Value;

/// The frames of the sprite sheets loaded so far, by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Reads a sheet's property list, once. False, with the reason in the log, when it or its picture is unusable.
    /// The picture is the one the sheet names, beside it.
    bool addSheet(std::string_view path);
    /// The same with the picture named by the caller, from the asset root, whatever the sheet says.
    bool addSheet(std::string_view path, std::string_view picture);

    /// Nothing for an unknown name. Reports nothing.
    std::optional<SpriteFrame> find(std::string_view name) const;

private:
    bool add(std::string_view path, const Value& sheet, std::string_view picture);

    /// Without its texture, so that a sheet that nothing shows can leave the texture cache.
    struct Entry {
        std::string picture;
        SpriteFrame frame;
    };

    std::set<std::string, std::less<>> sheets;
    std::map<std::string, Entry, std::less<>> entries;
};

} // namespace engine
