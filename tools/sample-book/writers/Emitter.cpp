/*
 * Builds the property list of a particle emitter and renders the texture it refers to. Settings
 * are merged from the kit's defaults, a preset and the emitter's own keys. emitterTexture repeats
 * that merge to find the texture's path without writing anything, so both must name the texture
 * through textureName.
 */
#include "writers/Emitter.h"

#include "art/Art.h"
#include "source/Words.h"

namespace sample {

namespace {

Json settingsOf(const Json& source, const Style& style) {
    const Json overrides = source.expanded("preset");
    // An emitter that names no preset gets "dust".
    const Json& preset = style.kit->particles[overrides["preset"].string("dust")];
    if (!preset)
        fail("unknown particle preset {}", overrides["preset"].dump());
    return style.kit->particles["defaults"].with(preset).with(overrides);
}

std::string textureName(const Json& settings, const Style& style) {
    return style.identify(settings["art"]) + ".png";
}

} // namespace

std::string emitterTexture(const std::string& path, const Json& source, const Style& style) {
    return std::filesystem::path(path).replace_filename(textureName(settingsOf(source, style), style)).string();
}

void writeEmitter(const std::string& path, const Json& source, const Style& style, Output& output) {
    const Json settings = settingsOf(source, style);
    const Json& defaults = style.kit->particles["defaults"];

    Json plist;
    const Color color = style.color(settings["color"].string());
    for (const std::string moment : {"start", "finish"})
        for (const auto& [channel, value] : {std::pair{"Red", color.r}, {"Green", color.g}, {"Blue", color.b}}) {
            plist.set(moment + "Color" + channel, value);
            plist.set(moment + "ColorVariance" + channel, 0.0);
        }
    // The area is a full width and height, while a variance reaches to both sides: 100 by 40 gives
    // 50 and 20.
    const Vec area = settings["area"].pair();
    plist.set("sourcePositionVariancex", area.x / 2);
    plist.set("sourcePositionVariancey", area.y / 2);
    // This runs after the colours and the area, so a setting given under its particle name
    // replaces the value derived above.
    for (const Json& setting : settings) {
        if (hasWord("preset color area art", setting.key()))
            continue;
        // A key is known when the defaults hold it or it was derived above, which catches misspelt
        // names.
        if (!defaults[setting.key()] && !plist[setting.key()])
            fail("unknown particle key \"{}\"", setting.key());
        plist.set(setting.key(), setting);
    }

    const std::string texture = textureName(settings, style);
    plist.set("textureFileName", texture);
    output.writePicture(std::filesystem::path(path).replace_filename(texture), renderArt(settings["art"], style));
    output.writePlist(path, plist);
}

} // namespace sample
