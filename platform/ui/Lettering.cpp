/*
 * Turns text into a texture of white letters by way of SDL_ttf. letter limits the sizes, gets a
 * face through fontFor, renders a surface and copies its alpha into an image. Faces are shared
 * between calls through the map in openFont, so letter sets size and alignment anew before it
 * renders.
 */
#include "ui/Lettering.h"

#include "base/Log.h"
#include "files/FileSystem.h"

#include <SDL_ttf.h>

namespace engine {
namespace {

// A scene file may state any size: these keep the picture of the letters within reason.
constexpr float maxFontSize = 1024;
constexpr float maxWrapWidth = 4096;

/// Fonts stay open, and read from their bytes for as long.
struct Font {
    std::string path;
    std::string bytes;
    TTF_Font* face = nullptr;
    bool hasFailed = false;

    /// A damaged font may open and still fail at drawing: said once.
    void failedToDraw() {
        if (!std::exchange(hasFailed, true))
            log("Unusable font: {}", path);
    }
};

// A path that failed stays in the map with a null face, so later calls return null without reading
// the file again. Map entries keep their addresses, on which the returned pointers rely.
Font* openFont(const std::string& path) {
    static auto& fonts = *new std::map<std::string, Font>;
    const auto [entry, isNew] = fonts.try_emplace(path);
    Font& font = entry->second;
    if (!isNew)
        return font.face ? &font : nullptr;

    font.path = path;
    if (auto bytes = files::read(path)) {
        // The bytes must be in their final place before the face is opened: SDL_RWFromConstMem
        // does not copy them, and the face goes on reading from there.
        font.bytes = std::move(*bytes);
        if (TTF_WasInit() || TTF_Init() == 0)
            font.face =
                TTF_OpenFontRW(SDL_RWFromConstMem(font.bytes.data(), static_cast<int>(font.bytes.size())), 1, 1);
        if (!font.face)
            font.failedToDraw();
    }
    return font.face ? &font : nullptr;
}

Font* fontFor(const TextStyle& style) {
    if (Font* named = style.font.empty() ? nullptr : openFont(style.font))
        return named;
    return openFont(files::exists("fonts/book.otf") ? "fonts/book.otf" : "fonts/book.ttf");
}

/// Rounds into 0..limit; what is no number gives 0.
int wholePixels(float length, float limit) {
    // The comparison is false for NaN as well. A font size of 0.4 rounds to 0, for which letter
    // returns null.
    return length > 0 ? static_cast<int>(std::lround(std::min(length, limit))) : 0;
}

Image whiteInk(const SDL_Surface& surface) {
    Image image(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y) {
        // The pitch counts bytes and may include padding, while the pointer moves by four-byte
        // pixels. Alpha is the top byte of each.
        const auto* argb = static_cast<const std::uint32_t*>(surface.pixels) + y * (surface.pitch / 4);
        for (Rgba& pixel : image.row(y))
            pixel = premultiplied(white, static_cast<std::uint8_t>(*argb++ >> 24));
    }
    return image;
}

} // namespace

Ref<Texture> letter(const std::string& text, const TextStyle& style, float wrapWidth) {
    const int size = wholePixels(style.size, maxFontSize);
    Font* chosen = text.empty() || size == 0 ? nullptr : fontFor(style);
    TTF_Font* font = chosen ? chosen->face : nullptr;
    if (!font || TTF_SetFontSize(font, size) != 0)
        return nullptr;

    TTF_SetFontWrappedAlign(font, style.alignment == Alignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : style.alignment == Alignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                        : TTF_WRAPPED_ALIGN_CENTER);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, wholePixels(wrapWidth, maxWrapWidth)),
        SDL_FreeSurface);
    if (!surface) {
        chosen->failedToDraw();
        return nullptr;
    }
    return Texture::fromImage(whiteInk(*surface));
}

} // namespace engine
