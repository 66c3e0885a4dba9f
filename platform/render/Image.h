#pragma once

#include "base/Color.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: premultiplied RGBA, the top row first.
class Image {
public:
    /// Transparent.
    Image(int width, int height);

    /// Nothing unless the bytes are a whole PNG or JPEG picture.
    static std::optional<Image> decode(std::string_view bytes);
    /// A missing file is reported, an undecodable one logged.
    static std::optional<Image> fromFile(std::string_view path);

    int width() const { return columns; }
    int height() const { return rows; }

    std::uint8_t* data() { return channels.data(); }
    const std::uint8_t* data() const { return channels.data(); }
    std::span<Rgba> row(int y);
    std::span<const Rgba> row(int y) const;

    /// For pixels that were filled in with straight alpha.
    void premultiply();

private:
    int columns;
    int rows;
    std::vector<std::uint8_t> channels;
};

} // namespace engine
