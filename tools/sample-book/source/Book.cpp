/*
 * Loads the sample book's JSON sources and lays them out as pages for each device. Book::load
 * first reads the files, then follows the chapters of book.json through layOut, which records on
 * each source where it appears and returns the chapter's part of the book model. Only after both
 * devices are laid out can it tell which pages are unused. Faulty sources are collected as
 * messages, while a fault in book.json itself throws.
 */
#include "source/Book.h"

#include "source/Words.h"
#include "writers/Output.h"

#include <algorithm>

namespace sample {
namespace {

/// A chapter's "music" gives the first page of each stretch and its number.
Json modelEntry(const Json& chapter, int page, const Json& source) {
    // The last stretch that starts at or before the page wins, so the keys must stand in rising
    // order. With {"1": 3, "5": 4}, page 6 gets 4; a page before the first stretch gets 0.
    int audio = 0;
    for (const Json& stretch : chapter["music"])
        if (toNumber(stretch.key()) <= page)
            audio = stretch.integer();
    // Without a track of its own, a page takes the chapter's track name and its page number.
    const Json track = source["track"] ? source["track"] : Json::array({chapter["track"].string(), page});
    return Json::object({{"Audio", source["audio"].integer(audio)},
                         {"TrackName", track.at(0).string()},
                         {"TrackNumber", track.at(1).number()}});
}

// The pointer leads into book.sources and is good only until a source is added.
Source* findSource(Book& book, const std::string& name) {
    const auto found = std::ranges::find(book.sources, name, &Source::name);
    return found == book.sources.end() ? nullptr : &*found;
}

/// Gives the chapter's sources their pages on the device, and returns its entry of the book model.
Json layOut(Book& book, const Json& chapter, const Device& device) {
    chapter.allow("name pages music track phoneClasses phoneFillerClass phoneFillers");
    const std::string name = chapter["name"].string();
    Json pages = Json::array();
    // The tablet's page number picks the music on both devices, whereas the appearance records the
    // page's place on this device. The push has to come first, because the new size is that place,
    // counted from 1.
    const auto append = [&](Source* source, int tabletPage, const std::string& className) {
        pages.push(within(source ? source->name : name, [&] {
            return modelEntry(chapter, tabletPage, source ? device.view(source->content) : Json());
        }));
        if (source)
            source->appearances.push_back({device, name, int(pages.size()), className});
        else
            book.pagesWithoutSource.push_back(fmt::format("{}_p{}_{}", name, pages.size(), device.pathName));
    };

    for (int page = 1; page <= chapter["pages"].integer(); ++page) {
        const std::string number = std::to_string(page), ownClass = fmt::format("{}_p{}", name, number);
        append(findSource(book, fmt::format("pages/{}/p{}.json", name, page)), page,
               device.isPhone() ? chapter["phoneClasses"][number].string(ownClass) : ownClass);
        // A filler is an extra page that only the phone shows. After a filler behind page 2,
        // tablet page 3 is page 4 on the phone.
        if (const Json& filler = chapter["phoneFillers"][number]; filler && device.isPhone()) {
            // This may move all sources, so the pointer to the new one is taken afterwards.
            book.sources.push_back(
                {fmt::format("book.json/{}/after-{}", name, page),
                 Json::object({{"palette", filler.at(0)}, {"backdrop", filler.at(1)}, {"text", filler.at(2)}})});
            append(&book.sources.back(), page, chapter["phoneFillerClass"].string());
        }
    }
    return Json::object({{"ChapterName", name}, {"Pages", pages}});
}

// Keeps the nesting of lists and replaces each text by an object with one entry per language.
Json translations(const Json& text) {
    Json result;
    if (text.isArray())
        for (const Json& item : text)
            result.push(translations(item));
    else
        for (const std::string_view language : languages)
            result.set(language, inLanguage(text.string(), language));
    return result;
}

} // namespace

std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (is_directory(folder))
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    // Directories are iterated in no specified order, and the order of the sources decides that of
    // the labels.
    std::ranges::sort(files);
    return files;
}

Book Book::load(const std::filesystem::path& folder) {
    Book book;
    for (const char* subfolder : {"shared", "pages"})
        for (const auto& file : filesBelow(folder / subfolder)) {
            // Going on after an error lets one run report every unreadable file.
            try {
                if (file.extension() == ".json")
                    book.sources.push_back({file.lexically_relative(folder), readJson(file)});
            } catch (const std::exception& error) {
                book.unreadable.emplace_back(error.what());
            }
        }

    const Json plan = readJson(folder / "book.json");
    within("book.json", [&] { plan.allow("name chapters"); });
    Json settings = Json::object({{"BookName", plan["name"]}});
    for (const std::string_view language : languages)
        settings.member("Languages").push(std::string(language));
    // Each pass adds to the same sources, so a page used on both devices ends with an appearance
    // for each.
    for (const Device& device : devices) {
        Json model = Json::object({{"Settings", settings}});
        for (const Json& chapter : plan["chapters"])
            model.member("Chapters").push(layOut(book, chapter, device));
        book.plists.set(fmt::format("Plist/BookModel-{}.plist", device.pathName), model);
    }

    Json labels = Json::object();
    for (const Source& source : book.sources) {
        // Shared sources and fillers have other prefixes and may go without an appearance.
        if (source.name.starts_with("pages/") && source.appearances.empty())
            book.mistakes.push_back(source.name + ": book.json has no such page; pages are named <chapter>/p<N>.json");
        // When two sources define the same label, the later one replaces the text.
        for (const Json& label : source.content["labels"])
            labels.set(label.key(), within(source.name, [&] { return translations(label); }));
    }
    book.plists.set("Plist/LabelStrings.plist", labels);
    return book;
}

} // namespace sample
