#pragma once

#include "art/Picture.h"

#include <filesystem>
#include <optional>

namespace sample {

/// The data half of the art kit, from sample/kit/.
struct Kit {
    Json palettes;
    Json drawings;
    Json landscapes;
    Json particles;

    static Kit load(const std::filesystem::path& folder);
};

/// What turns the words of a piece of art into a picture.
struct Style {
    const Kit* kit;
    /// The source's own drawings, which hide the kit's.
    const Json* drawings;
    std::string palette = "dusk";
    std::string_view language = "en";

    /// The style under an object that may choose a "palette".
    Style under(const Json& object) const;
    Style in(std::string_view otherLanguage) const { return {kit, drawings, palette, otherLanguage}; }

    const Json& drawing(std::string_view name) const;
    /// A role of the palette, or "#rrggbb".
    std::optional<Color> findColor(std::string_view word) const;
    Color color(std::string_view word) const;
    /// Equal for art that gives the same picture, whatever source it stands in.
    std::string identify(const Json& art) const;
};

} // namespace sample
