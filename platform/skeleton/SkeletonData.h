#pragma once

#include "base/Geometry.h"
#include "skeleton/Animation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Atlas;

/// What a skeleton file holds. It never changes once read, so all instances share it.
struct SkeletonData {
    /// An index that points at nothing.
    static constexpr std::size_t none = SIZE_MAX;

    /// The order of a bone's channels.
    enum BoneChannel : std::size_t { X, Y, Rotation, ScaleX, ScaleY, ShearX, ShearY };

    /// What a bone takes over from its parent.
    enum class Inheritance { Everything, OnlyTranslation, NoRotationOrReflection, NoScale, NoScaleOrReflection };

    enum class Blending { Normal, Additive, Multiply, Screen };

    struct Bone {
        std::string name;
        /// Parents come before their children.
        std::size_t parent = none;
        float length = 0;
        Inheritance inheritance = Inheritance::Everything;
        std::size_t firstChannel = 0;
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        Blending blending = Blending::Normal;
        /// Red, which green, blue and alpha follow.
        std::size_t colorChannel = 0;
        std::size_t placeholderChannel = 0;
        /// The names under which skins put attachments into this slot, each with a number unique in the skeleton.
        std::map<std::string, std::size_t, std::less<>> placeholders;
    };

    /// The pull of one bone on one vertex. A vertex lies at the weighted sum of its pulls.
    struct Influence {
        std::size_t vertex = 0;
        std::size_t bone = 0;
        Vec2 offset;
        float weight = 1;
    };

    /// An image or a hit zone. A plain region is a mesh of four vertices.
    struct Attachment {
        std::string name;
        bool isHitZone = false;
        std::size_t vertexCount = 0;
        std::vector<Influence> influences;
        /// The x and y displacement of each influence start here; none for a region.
        std::size_t deformChannel = none;

        std::size_t page = 0;
        std::vector<Vec2> textureCoordinates;
        std::vector<std::uint16_t> triangles;
        std::array<float, 4> color{1, 1, 1, 1};
    };

    struct Skin {
        std::string name;
        /// By placeholder number.
        std::map<std::size_t, Attachment> attachments;
    };

    /// Reads a skeleton file of format versions 3.5 to 3.8 (docs/assets.md). Nothing, and a log line that names
    /// `source`, if it is malformed. The atlas must know the sizes of its pages.
    static std::optional<SkeletonData> parse(std::string_view json, const Atlas& atlas, std::string_view source);

    /// The file's name without folder and ending.
    std::string name;
    Size size;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    std::size_t placeholderCount = 0;
    Channels setupPose;
    /// The slots' indices, back to front, start here.
    std::size_t drawOrderChannel = 0;
};

/// The bone, slot, skin or animation of that name, or null.
template <class List>
auto* findNamed(List& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [name](const auto& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

} // namespace engine
