/*
 * Turns one source into its pictures, sounds, scenes and property lists, all handed to the output.
 * writeSource is the way in: it checks the keys, sets up the style and a workshop, and runs one
 * writer for each entry of each section. Skeletons come first because their results go into the
 * workshop, which the scenes and pages written later receive. Pages are written once for each
 * appearance of the source.
 */
#include "writers/Bundle.h"

#include "art/Art.h"
#include "art/Type.h"
#include "sound/Sounds.h"
#include "source/Words.h"
#include "writers/Atlas.h"
#include "writers/Emitter.h"
#include "writers/Scene.h"

#include <algorithm>

namespace sample {
namespace {

// A source without appearances may hold these keys alone. writePage accepts them too, since a
// page's content can carry such sections beside its own keys.
constexpr std::string_view bundleKeys =
    "palette drawings sounds skeletons images emitters sheets scenes sharedTexts labels plists";
constexpr std::string_view pageKeys = "text textAt dialogs audio track pictures";

bool isPerDevice(const std::string& path) {
    return path.find("{device}") != path.npos;
}

// A sound is written as one line of words or as an object, and both end up as the same list: the
// kind first, then options. The seed starts as the last four of the sixteen hash digits of the
// entry's key, a number from 0 to 65535, so it stays the same from run to run until the sound is
// renamed.
void writeSounds(const Json& entry, Output& output) {
    auto words = split(entry.expanded("kind")["kind"].string());
    if (entry.isObject()) {
        entry.allow("kind loop seconds pitch seed");
        // Numeric members become words such as "pitch=" with their value, so that the loop over
        // the words below reads both notations.
        for (const Json& option : entry)
            if (option.isNumber())
                words.push_back(option.key() + '=' + option.dump());
        if (entry["loop"].flag())
            words.emplace_back("loop");
    }
    // This check also guards words[0], which the recipe takes as its kind.
    if (words.empty() || std::ranges::count(soundKinds(), words[0]) == 0)
        fail("unknown kind of sound (known: {})", fmt::join(soundKinds(), " "));

    // Unless told otherwise, two sounds of one kind differ a little.
    SoundRecipe recipe{.kind = words[0],
                       .seed = unsigned(std::stoul(contentHash(entry.key()).substr(12), nullptr, 16))};
    std::string endings = ".mp3";
    // Later words win over earlier ones, so an object's loop flag, added last, overrides a "both"
    // in its kind. A bare number means seconds. Unknown words land in the last branch too, where
    // toNumber fails on them.
    for (const std::string& word : std::span(words).subspan(1)) {
        const auto [key, value] = cut(word, "=");
        if (word == "loop" || word == "both")
            endings = word == "loop" ? ".ogg" : ".mp3 .ogg";
        else if (key == "pitch")
            recipe.pitch = float(toNumber(value));
        else if (key == "seed")
            recipe.seed = unsigned(toNumber(value));
        else
            recipe.seconds = float(toNumber(key == "seconds" ? value : word));
    }

    const std::string& name = entry.key();
    // The folder is the second piece of the name, or the first when there is just one: "door_open"
    // goes to FX/open/door_open and "bell" to FX/bell/bell. A name with a slash is already a path.
    const auto pieces = split(name, "_");
    const std::string path =
        name.find('/') != name.npos ? name : fmt::format("FX/{}/{}", pieces.at(pieces.size() > 1), name);
    for (const std::string& ending : split(endings))
        output.produce(path + ending, [&](const std::filesystem::path& file) { return writeSound(recipe, file); });
}

void writeImages(const Json& entry, const Style& style, Output& output) {
    // A path without "{device}" is written once, with the view of the first device; a second pass
    // would write to the same path.
    for (const Device& device : std::span(devices).first(isPerDevice(entry.key()) ? 2 : 1)) {
        const Json image = device.view(entry.expanded("art"));
        image.allow("art canvas palette phone tablet");
        for (const std::string_view language : languagesOf(entry.key())) {
            // The art is rendered anew for each language, because the style carries the language
            // into it.
            const Picture picture = renderArt(image["art"], style.under(image).in(language), Framing::of(image));
            output.writePicture(replaced(replaced(entry.key(), "{lang}", language), "{device}", device.pathName),
                                picture);
        }
    }
}

void writeSheet(const Json& sheet, const Style& style, Output& output) {
    sheet.allow("canvas frames");
    Atlas atlas;
    // Each frame is rendered with the framing of the sheet, not one of its own.
    for (const Json& frame : sheet["frames"])
        atlas.add(frame.key(), renderArt(frame, style, Framing::of(sheet)));
    atlas.writeSpriteSheet(sheet.key(), output);
}

std::string thumbnailPath(const std::string& page) {
    return "Menu/Miniaturas/mini_" + page + ".jpg";
}

void writeScenes(const Json& entry, const Style& style, Workshop& workshop,
                 const std::vector<std::string>& pagesWithoutSource) {
    for (const Device& device : devices) {
        const Json root = device.view(entry);
        root.allow(fmt::format("{} standsInForPages", nodeKeys));
        // Without an "only" key, a path with "{device}" is written for each device and any other
        // path for the tablet alone, so two devices do not write to one path.
        if (root["only"].string(isPerDevice(entry.key()) ? device.name : tablet.name) != device.name)
            continue;
        const auto layers =
            writeScene(replaced(entry.key(), "{device}", device.pathName), root, device, style, workshop);
        // The fallback page is what the reader sees of a page without a scene, in the menu too.
        if (!root["standsInForPages"].flag())
            continue;
        const Picture thumbnail = renderThumbnail(layers, device);
        // The page names end in the device's path name, which picks out the pages that this
        // device's thumbnail may stand for.
        for (const std::string& page : pagesWithoutSource)
            if (page.ends_with("_" + std::string(device.pathName)))
                workshop.output.writePicture(thumbnailPath(page), thumbnail);
    }
}

void writeSharedText(const Json& entry, const Style& style, Output& output) {
    const Json text = entry.expanded("text");
    text.allow("text at");
    for (const Device& device : devices)
        for (const std::string_view language : languages)
            output.writePicture(fmt::format("Texts/{}/z.commons/{}_{}.png", device.pathName, entry.key(), language),
                                renderPageText(inLanguage(text["text"].string(), language), text["at"], device, style));
}

Picture renderDialog(const Json& entry, std::string_view language, const Device& device, const Style& style) {
    const Json dialog = entry.expanded("text");
    dialog.allow("text size width");
    const double size = dialog["size"].number(60) * device.scale();
    // The width is scaled like the letters but kept within 88% of the device: at scale 1 on a
    // device 1000 wide, the usual 1150 becomes 880.
    const double width = std::min(dialog["width"].number(1150) * device.scale(), device.size.x * 0.88);
    return renderText(inLanguage(dialog["text"].string(), language), {size, width}, style);
}

void writePage(const Json& content, const Appearance& where, const Style& sourceStyle, Workshop& workshop) {
    const auto& [device, chapter, number, className] = where;
    // The class from the appearance is laid down first and the page's content merged over it.
    const Json page = Json::object({{"class", className}}).with(device.view(content));
    page.allow(fmt::format("{} {} {}", pageKeys, bundleKeys, nodeKeys));
    const Style style = sourceStyle.under(page);
    Output& output = workshop.output;

    const std::string name = fmt::format("{}_p{}_{}", chapter, number, device.pathName);
    // The layers are kept so that the thumbnail is rendered from the same scene that was just
    // written.
    const auto layers = writeScene(fmt::format("QOR/escenas/{}/{}/{}.csb", device.pathName, chapter, name), page,
                                   device, style, workshop);
    output.writePicture(thumbnailPath(name), renderThumbnail(layers, device));

    for (const std::string_view language : languages) {
        // Page 3 of chapter "c" gives names such as "text_c_", then the device's path name, then
        // "_p3_en.png".
        const auto pathOf = [&](const std::string& kind) {
            return fmt::format("Texts/{0}/{1}/{2}_{1}_{0}_p{3}_{4}.png", where.device.pathName, where.chapter, kind,
                               where.page, language);
        };
        output.writePicture(pathOf("text"),
                            renderPageText(inLanguage(page["text"].string(), language), page["textAt"], device, style));
        for (const Json& dialog : page["dialogs"])
            output.writePicture(pathOf("dialog_" + dialog.key()), renderDialog(dialog, language, device, style));
    }
}

} // namespace

void writeSource(const Source& source, const Kit& kit, Output& output,
                 const std::vector<std::string>& pagesWithoutSource) {
    const Json& content = source.content;
    // With appearances, the keys are checked in writePage instead, where page and node keys are
    // allowed as well.
    if (source.appearances.empty())
        content.allow(bundleKeys);
    // The style points into the kit and the source's content, so both must outlive it.
    const Style style = Style{&kit, &content["drawings"]}.under(content);
    Workshop workshop{output};

    // A missing section is passed over, while one that is present must be an object, because the
    // writers use the key of each entry as a name or path.
    const auto each = [&](const std::string& section, auto write) {
        if (content[section] && !content[section].isObject())
            fail("\"{}\" must be an object", section);
        for (const Json& entry : content[section])
            within(section + ": " + entry.key(), [&] { write(entry); });
    };
    each("skeletons", [&](const Json& entry) {
        // Both the definition and the written skeleton are stored under the entry's key for the
        // scenes that follow.
        workshop.definitions.emplace(entry.key(), entry);
        workshop.skeletons[entry.key()] = writeSkeleton(entry.key(), entry, style, output);
    });
    each("images", [&](const Json& entry) { writeImages(entry, style, output); });
    each("emitters", [&](const Json& entry) { writeEmitter(entry.key(), entry, style, output); });
    each("sheets", [&](const Json& entry) { writeSheet(entry, style, output); });
    each("scenes", [&](const Json& entry) { writeScenes(entry, style, workshop, pagesWithoutSource); });
    each("sharedTexts", [&](const Json& entry) { writeSharedText(entry, style, output); });
    each("plists", [&](const Json& entry) { output.writePlist(entry.key(), entry); });
    for (const Appearance& appearance : source.appearances)
        writePage(content, appearance, style, workshop);
    each("sounds", [&](const Json& entry) { writeSounds(entry, output); });
}

} // namespace sample
