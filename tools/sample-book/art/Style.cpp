/*
 * Looks up the colours and drawings that art refers to by name. A Style only points to its Kit and
 * drawings, so both must outlive it and its copies.
 */
#include "art/Style.h"

#include "source/Words.h"
#include "writers/Output.h"

namespace sample {

Kit Kit::load(const std::filesystem::path& folder) {
    return {readJson(folder / "palettes.json"), readJson(folder / "drawings.json"),
            readJson(folder / "landscapes.json"), readJson(folder / "particles.json")};
}

Style Style::under(const Json& object) const {
    Style result = *this;
    // An object without a "palette" keeps the current one.
    result.palette = object["palette"].string(palette);
    if (!kit->palettes[result.palette])
        fail("unknown palette \"{}\"", result.palette);
    return result;
}

const Json& Style::drawing(std::string_view name) const {
    return (*drawings)[name] ? (*drawings)[name] : kit->drawings[name];
}

std::optional<Color> Style::findColor(std::string_view word) const {
    if (word.size() == 7 && word[0] == '#' && word.find_first_not_of("0123456789abcdefABCDEF", 1) == word.npos) {
        // "#ff8000" gives 1, about 0.5 and 0.
        const int rgb = std::stoi(std::string(word.substr(1)), nullptr, 16);
        return Color{(rgb >> 16) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0};
    }
    // The first palette holds every role; the others say where they differ.
    for (const Json* roles : {&kit->palettes[palette], &kit->palettes.at(0)})
        if (const Json& value = (*roles)[word])
            return findColor(value.string());
    return std::nullopt;
}

Color Style::color(std::string_view word) const {
    if (const auto found = findColor(word))
        return *found;
    fail("unknown colour \"{}\"", word);
}

// The kit is not part of the hash, so results compare only between styles of the same kit.
std::string Style::identify(const Json& art) const {
    return contentHash(fmt::format("{} {} {} {}", art.dump(), palette, language, drawings->dump()));
}

} // namespace sample
