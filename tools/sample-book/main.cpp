/*
 * Reads the command line and either prints help or sound kinds, draws the kit sheet, or brings the
 * asset tree up to date. For the tree, generate loads kit and book and lists a Job for the music
 * and for each source, plist and copied file: a name, a text that stands for what the result
 * depends on, and a function that writes it. runJobs then gets the whole list at once, and
 * mistakes end up in the exit status.
 */
#include "Jobs.h"
#include "art/Art.h"
#include "sound/Sounds.h"
#include "source/Words.h"
#include "writers/Bundle.h"
#include "writers/Scene.h"

#include <algorithm>
#include <map>

namespace {

using namespace sample;
using std::filesystem::path;

constexpr std::string_view usage = R"(make-sample-book SOURCES TREE [--font FILE] [--own-sources FOLDER]
    brings the asset tree up to date; a change below FOLDER, the generator's own code, redoes everything, and a
    page whose source has a mistake keeps what an earlier run made of it
make-sample-book [SOURCES] --kit-sheet FILE.png [--palette NAME]
    draws every shape of the kit; SOURCES defaults to ./sample
make-sample-book --sound-kinds
make-sample-book --help
)";

// Only contents count, in the order filesBelow lists them; file names do not enter the hash.
std::string hashOfFolder(const path& folder) {
    std::string hashes;
    for (const path& file : filesBelow(folder))
        hashes += contentHash(readFile(file));
    return contentHash(hashes);
}

// The file is read at once and its content serves both as input and as what is written. The
// function captures by value, since it runs after these locals are gone.
Job copying(const path& file, const std::string& target) {
    const std::string content = readFile(file);
    return {"files/" + target, content, [=](Output& output) { output.write(target, content); }};
}

/// The banks' writer chooses its own file names, so it works in a folder apart.
void writeMusic(const path& root, Output& output) {
    const path draft = root / ".music";
    create_directories(draft);
    writeBanks(draft);
    for (const path& file : filesBelow(draft))
        output.write(file.lexically_relative(draft), readFile(file));
    // The draft lies inside the tree, so it has to go once its files are written through the
    // output.
    remove_all(draft);
}

int report(const std::vector<std::string>& mistakes) {
    for (const std::string& mistake : mistakes)
        fmt::print(stderr, "error: {}\n", mistake);
    return mistakes.empty() ? 0 : 1;
}

// The jobs refer to the kit, the book, its elements and the root instead of copying them, so these
// must stay unchanged until runJobs returns.
int generate(const path& sources, const path& root, const path& font, const path& ownSources) {
    const Kit kit = Kit::load(sources / "kit");
    const Book book = Book::load(sources);
    // The tree stays as it is, earlier pages and all.
    if (!book.unreadable.empty())
        return report(book.unreadable);
    const std::string tool = hashOfFolder(ownSources), toolAndKit = tool + hashOfFolder(sources / "kit");

    std::vector<Job> jobs;
    // The music depends on the sound code alone, so a change to the kit or to other code leaves
    // its input as it was.
    jobs.push_back({"music", hashOfFolder(ownSources / "sound"), [&](Output& output) { writeMusic(root, output); }});
    for (const Source& source : book.sources) {
        std::string inputs = toolAndKit + source.content.dump();
        // The list of pages without a source goes only into sources that mention it; otherwise a
        // change to that list would alter the inputs of every source.
        if (inputs.find("standsInForPages") != inputs.npos)
            inputs += fmt::format(" {}", fmt::join(book.pagesWithoutSource, " "));
        // Where a source appears is part of its input, so a move to another page changes it even
        // if the content is the same.
        for (const Appearance& where : source.appearances)
            inputs += fmt::format(" {} {}", where.page, where.className);
        jobs.push_back(
            {source.name, inputs, [&](Output& output) { writeSource(source, kit, output, book.pagesWithoutSource); }});
    }
    // Plists use no art, so their input leaves out the kit.
    for (const Json& plist : book.plists)
        jobs.push_back(
            {plist.key(), tool + plist.dump(), [&](Output& output) { output.writePlist(plist.key(), plist); }});
    for (const path& file : filesBelow(sources / "files"))
        jobs.push_back(copying(file, file.lexically_relative(sources / "files")));
    if (!font.empty())
        jobs.push_back(copying(font, labelFont));
    else
        // Labels then have no face, and a font copied by an earlier run is removed as no longer made.
        fmt::print(stderr, "warning: no --font FILE given, so the tree holds no {} and the book draws no labels\n",
                   labelFont);

    auto mistakes = runJobs(jobs, root);
    // The book's own mistakes are added after the jobs have run, so they do not hold up the rest,
    // yet the exit status is still 1.
    mistakes.insert(mistakes.end(), book.mistakes.begin(), book.mistakes.end());
    return report(mistakes);
}

int run(const std::vector<std::string>& arguments) {
    if (std::ranges::any_of(arguments, [](const std::string& word) { return hasWord("--help -h", word); })) {
        fmt::print("{}", usage);
        return 0;
    }
    if (arguments.size() == 1 && arguments[0] == "--sound-kinds") {
        fmt::print("{}\n", fmt::join(soundKinds(), " "));
        return 0;
    }
    std::map<std::string, std::string> options;
    std::vector<path> folders;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // An option in last place has no value and counts as a folder: "A B --font" makes three
        // folders and ends in the usage text. A repeated option keeps its last value.
        if (hasWord("--font --own-sources --kit-sheet --palette", arguments[i]) && i + 1 < arguments.size()) {
            options[arguments[i]] = arguments[i + 1];
            ++i;
        } else {
            folders.emplace_back(arguments[i]);
        }
    }

    if (options.contains("--kit-sheet")) {
        const Kit kit = Kit::load((folders.empty() ? "sample" : folders[0]) / "kit");
        // try_emplace keeps a palette given on the command line and falls back to "dusk". Going
        // through Style::under also rejects an unknown name.
        const Json none, choice = Json::object({{"palette", options.try_emplace("--palette", "dusk").first->second}});
        // A bare file name has no parent folder until it is made absolute.
        const path file = absolute(path(options["--kit-sheet"]));
        Output(file.parent_path()).writePicture(file.filename(), renderKitSheet(Style{&kit, &none}.under(choice)));
        return 0;
    }
    // A missing option reads as an empty path, which generate takes as no font.
    if (folders.size() == 2)
        return generate(folders[0], folders[1], options["--font"], options["--own-sources"]);
    fmt::print(stderr, "{}", usage);
    // 2 stands for a wrong command line, 1 for mistakes in the sources or a failure.
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
