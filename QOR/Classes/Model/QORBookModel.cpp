/*
 * Loads the chapters and pages of the book and keeps the reader's place, language and options,
 * with the settings store as their lasting copy. `init` reads the book first and goes on only with
 * a usable one: it picks the language, stores first-run defaults and then restores the place.
 * `hasPage` guards each move, and a move to a page ends in `prepareAudio`, which derives the music
 * cue from the place.
 */
#include "Model/QORBookModel.h"

#include "Core/QORDevice.h"
#include "base/Log.h"
#include "base/Text.h"
#include "device/Device.h"
#include "files/FileSystem.h"
#include "files/PropertyList.h"
#include "files/Settings.h"

#include <new>

using namespace engine;

namespace {

/// Empty unless every chapter has pages.
const Array& chaptersOf(const Value& book) {
    // Static, as it is handed out by reference. The other result refers into `book`, so a caller
    // has to keep that value alive for as long as it uses the array.
    static const Array none;
    const Array& listed = book["Chapters"].asArray();
    const auto lacksPages = [](const Value& chapter) { return chapter["Pages"].asArray().empty(); };
    return std::ranges::any_of(listed, lacksPages) ? none : listed;
}

} // namespace

std::string QORBookModel::filePath() {
    return "Plist/BookModel-" + QORDevice::getCurrentDevice() + ".plist";
}

bool QORBookModel::isReadable() {
    return files::exists(filePath()) && !chaptersOf(readPropertyList(filePath())).empty();
}

std::string QORBookModel::unreadableMessage() {
    return "The book model is missing or lacks pages: " + filePath();
}

QORBookModel* QORBookModel::create() {
    // The nothrow form returns null where plain `new` would throw, which is what gives the check
    // below its meaning.
    auto* model = new (std::nothrow) QORBookModel;
    if (!model) {
        log("You must unlearn, what you have learned");
        return nullptr;
    }
    if (!model->init()) {
        delete model;
        return nullptr;
    }
    return model;
}

bool QORBookModel::init() {
    device = QORDevice::getCurrentDevice();
    const Value book = readPropertyList(filePath());
    const Array& listed = chaptersOf(book);
    if (listed.empty())
        return false;
    // `listed` refers into `book`, which ends with this call, so the model keeps its own array.
    chapters = listed;

    if (book.contains("Settings")) {
        bookName = book["Settings"]["BookName"].asString();
        for (const Value& code : book["Settings"]["Languages"].asArray())
            languages.push_back(code.asString());
        selectBookLanguage();
    }

    settings().set("playingFX", true);
    canUseSwipe = settings().value("swipe").asBool();
    isMusicEnabled = settings().value("music").asBool();
    // Comes before the place is restored, or a first start would find chapter 0 and log it as out
    // of limits. Its setters also replace the two options read just above.
    firstRun();
    restorePosition();
    counterSession = settings().value("counterSession").asInt();
    log("Model Initialized");
    return true;
}

void QORBookModel::firstRun() {
    // Chapters count from 1, so no valid place is stored as 0, and 0 can stand for a book not
    // opened yet.
    if (settings().value("currentChapter").asInt() != 0)
        return;
    settings().set("currentPage", 1);
    setCounterSession(1);
    setOptCanUseSwipe(true);
    setOptIsMusicEnabled(true);
    // Last, as it marks the first run as done.
    settings().set("currentChapter", 1);
}

void QORBookModel::restorePosition() {
    int chapter = settings().value("currentChapter").asInt();
    // Falling back to chapter 1 cannot fail, as `init` refuses a book in which a chapter lacks
    // pages. The chapter is settled before the page because `setCurrentPage` checks against
    // `currentChapter`. A stored chapter 3, page 9, where chapter 3 now has 7 pages, opens chapter
    // 3 at page 1.
    if (!hasPage(1, chapter)) {
        chapter = 1;
        log("\u203C\uFE0FChapter was out of limits, restarted to first Chapter of book");
    }
    setCurrentChapter(chapter);

    int page = settings().value("currentPage").asInt();
    if (!hasPage(page, chapter)) {
        page = 1;
        log("\u203C\uFE0FPage was out of limits, restarted to first page of chapter");
    }
    setCurrentPage(page);
}

const Value& QORBookModel::chapterAt(int index) const {
    static const Value none;
    return index >= 0 && index < getNumberOfChapters() ? chapters[index] : none;
}

int QORBookModel::countPagesInChapter(int index) const {
    return static_cast<int>(chapterAt(index)["Pages"].asArray().size());
}

std::string QORBookModel::nameOfChapter(int index) const {
    return lowerCase(chapterAt(index)["ChapterName"].asString());
}

bool QORBookModel::hasPage(int page, int chapter) const {
    // Needs no upper limit for the chapter: one past the end counts 0 pages, so no page from 1 up
    // fits in it.
    return chapter >= 1 && page >= 1 && page <= countPagesInChapter(chapter - 1);
}

bool QORBookModel::isOnLastPage() const {
    return currentChapter == getNumberOfChapters() && currentPage == getCurrentChapterTotalPages();
}

void QORBookModel::setCurrentChapter(int chapter) {
    if (!hasPage(1, chapter))
        return;
    settings().set("currentChapter", chapter);
    currentChapter = chapter;
}

void QORBookModel::setCurrentPage(int page) {
    if (!hasPage(page, currentChapter))
        return;
    settings().set("currentPage", page);
    currentPage = page;
    prepareAudio();
}

void QORBookModel::setCurrentPosition(int chapter, int page) {
    // Checked against the chapter to come, not the current one, so page 12 is accepted when only
    // the new chapter is that long.
    if (!hasPage(page, chapter))
        return;
    settings().set({{"currentChapter", chapter}, {"currentPage", page}});
    currentChapter = chapter;
    currentPage = page;
    prepareAudio();
}

void QORBookModel::prepareAudio() {
    // Both numbers are 0 until a place is restored, and the index below would then be -1.
    if (!hasPage(currentPage, currentChapter))
        return;
    const Value& page = chapterAt(currentChapter - 1)["Pages"].asArray()[currentPage - 1];
    // Lower case, as `nameOfChapter` gives it, so a track name reads the same whether it comes
    // from the page or, when the page names none, from the chapter.
    trackName = lowerCase(page["TrackName"].asString());
    if (trackName.empty())
        trackName = getCurrentChapterName();
    else
        trackNumber = page["TrackNumber"].asFloat();
    audio = page["Audio"].asInt();
}

void QORBookModel::setLanguage(const std::string& code) {
    settings().set("language", code);
    language = code;
}

int QORBookModel::getLanguagePosition(std::string_view code) const {
    const auto found = std::ranges::find(languages, code);
    return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

// Needs `languages` filled first. The choice is written back by `setLanguage`, so from the next
// start it counts as the stored language, and a later change of the device's language no longer
// alters it.
void QORBookModel::selectBookLanguage() {
    systemLanguage = engine::device::language();
    if (const std::string stored = takeLanguageFromUserDefaults(); !stored.empty())
        setLanguage(stored);
    else
        setLanguage(getLanguagePosition(systemLanguage) >= 0 ? systemLanguage : "en");
}

std::string QORBookModel::takeLanguageFromUserDefaults() {
    return settings().value("language").asString();
}

void QORBookModel::setOptCanUseSwipe(bool on) {
    settings().set("swipe", on);
    canUseSwipe = on;
}

void QORBookModel::setOptIsMusicEnabled(bool on) {
    settings().set("music", on);
    isMusicEnabled = on;
}

void QORBookModel::setCounterSession(int count) {
    settings().set("counterSession", count);
    counterSession = count;
}
