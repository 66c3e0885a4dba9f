#pragma once

#include "source/Json.h"

#include <array>

namespace sample {

/// The page on which all sources are drawn.
inline constexpr Vec pageSize = {1536, 2048};

struct Device {
    /// As sources call it.
    std::string_view name;
    /// As the asset tree's paths call it.
    std::string_view pathName;
    Vec size;
    /// The tallest screen that a backdrop has to fill.
    double tallest;
    double typeSize;

    bool isPhone() const { return name == "phone"; }
    double scale() const { return size.y / pageSize.y; }
    /// Where the page's left edge falls on the screen.
    double left() const { return (size.x - pageSize.x * scale()) / 2; }
    /// The object with this device's overrides applied.
    Json view(const Json& object) const { return object.with(object[name]); }
};

inline constexpr Device tablet = {"tablet", "ipad", pageSize, 2048, 62};
inline constexpr Device phone = {"phone", "iphone", {640, 1136}, 1500, 35};
inline constexpr std::array devices = {tablet, phone};

} // namespace sample
