#pragma once

#include "skeleton/JsonView.h"
#include "skeleton/SkeletonData.h"

// The stages of SkeletonData::parse, and what they share. All of them throw MalformedSkeleton.
namespace engine::reading {

/// Needs the bones and slots. False if it left out attachments of a kind that is not supported.
bool readSkins(JsonView skins, const Atlas& atlas, SkeletonData& data);

/// Needs the skins.
Animation readAnimation(JsonView animation, SkeletonData& data);

/// From "rrggbbaa"; white when absent.
std::array<float, 4> readColor(JsonView color);

/// Appends number channels with these setup values, and returns the first.
std::size_t addChannels(SkeletonData& data, const std::vector<float>& values);

/// The number of the slot's placeholder of that name, given out on first use.
std::size_t placeholderNumber(SkeletonData& data, std::size_t slot, std::string_view name);

template <class List>
std::size_t indexOfNamed(const List& items, std::string_view name) {
    const auto* found = findNamed(items, name);
    if (!found)
        JsonView(nullptr, name).reject("is not defined");
    return static_cast<std::size_t>(found - items.data());
}

} // namespace engine::reading
