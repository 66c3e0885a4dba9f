#pragma once

#include "render/Texture.h"

#include <string>

namespace engine {

enum class Alignment { Left, Center, Right };

struct TextStyle {
    /// A font file. Empty or unusable: the book's own, fonts/book.otf or else fonts/book.ttf.
    std::string font;
    float size = 20;
    Alignment alignment = Alignment::Center;
};

/// UTF-8 text as white letters, its lines broken at line feeds and, unless that is 0, at `wrapWidth`. Null when there
/// is nothing to show, or no font.
Ref<Texture> letter(const std::string& text, const TextStyle& style, float wrapWidth = 0);

} // namespace engine
