#pragma once

#include "base/Geometry.h"

namespace standin {

enum class DeviceClass { Tablet, Phone };

/// The screen that the library is told of, whatever it is really drawn on.
struct Display {
    int width;
    int height;
    int dpi;

    constexpr engine::Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

constexpr Display displayOf(DeviceClass device) {
    return device == DeviceClass::Tablet ? Display{1536, 2048, 264} : Display{640, 1136, 326};
}

} // namespace standin
