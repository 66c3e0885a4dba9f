#pragma once

#include "base/Color.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace drive {

/// Pixels in memory. The origin is at the bottom left, as on stage.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, const std::function<engine::Rgba(int x, int y)>& paint);

    /// What the bound GL framebuffer shows, made opaque as a screen is.
    static Picture ofFramebuffer(int width, int height);

    int width() const { return columns; }
    int height() const { return rows; }

    /// Positions outside the picture give the nearest pixel of its edge.
    engine::Rgba at(int x, int y) const;

    /// Smaller by `scale`, each pixel the mean of those it stands for.
    Picture reduced(float scale) const;

    bool savePng(const std::filesystem::path& file) const;

    bool operator==(const Picture&) const = default;

private:
    int columns = 0;
    int rows = 0;
    std::vector<engine::Rgba> pixels;
};

} // namespace drive
