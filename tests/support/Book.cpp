/*
 * Brings the book up on a simulated device and moves it to where a test wants to begin.
 * `openStory` finds the page, `open` waits for it to enter and come to rest, and `start` switches
 * the device on and launches. Failures on the way are thrown, which ends the test.
 */
#include "support/Book.h"

#include "Core/QORManager.h"

#include "drive/Script.h"

#include <scene_generated.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

/// Nothing when there is no such file.
std::optional<std::string> rootClassOf(const std::string& sceneFile) {
    std::ifstream file(sceneFile, std::ios::binary);
    if (!file)
        return std::nullopt;
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    return flatbuffers::GetString(engine::format::GetNode(bytes.data())->class_name());
}

} // namespace

Book::Place Book::placeNow() {
    return position();
}

std::optional<Book::Place> Book::placeAfter(Place place) {
    // The model takes the page first and the chapter second, the reverse of `Place`. After the
    // last page of chapter 2 comes page 1 of chapter 3.
    const QORBookModel& model = *QORManager::sharedQORManager()->bookModel;
    if (model.hasPage(place.page + 1, place.chapter))
        return Place{place.chapter, place.page + 1};
    if (model.hasPage(1, place.chapter + 1))
        return Place{place.chapter + 1, 1};
    return std::nullopt;
}

std::optional<Book::Place> Book::placeBefore(Place place) {
    const QORBookModel& model = *QORManager::sharedQORManager()->bookModel;
    if (place.page > 1)
        return Place{place.chapter, place.page - 1};
    // `countPagesInChapter` counts chapters from 0, so the chapter before number 3 is index 1,
    // hence the minus 2.
    if (place.chapter > 1)
        return Place{place.chapter - 1, model.countPagesInChapter(place.chapter - 2)};
    return std::nullopt;
}

void Book::TearDown() {
    // This comes before the check for failures, so that a missing item gets the trace printed as
    // well.
    if (!missingAllowed) {
        EXPECT_THAT(trace.missing(), testing::IsEmpty());
    }
    if (HasFailure())
        std::cout << "The trace since the last mark:" << trace << '\n';
}

void Book::start(const Opening& opening) {
    if (!switchOn({opening.device, opening.language, opening.assets, opening.dataFolder, opening.contentServer,
                   opening.educationServer},
                  opening.seed))
        throw std::runtime_error("No OpenGL ES 2 is available");

    Settings settings;
    if (opening.chapter != 0)
        settings = {{"currentChapter", std::to_string(opening.chapter)},
                    {"currentPage", std::to_string(opening.page)},
                    {"swipe", "true"},
                    {"music", "true"}};
    settings.insert(settings.end(), opening.settings.begin(), opening.settings.end());
    if (const auto failure = launch(settings))
        throw std::runtime_error(*failure);
}

void Book::open(const Opening& opening) {
    start(opening);
    // A page is set up in the frame in which it enters, so the trace keeps that whole frame.
    const auto hasEntered = [this] {
        // Marked anew at each look until there is a page, so the last mark stands just before the
        // entry. The offset of one frame makes the entering frame time 0.
        if (!page())
            trace.mark(-1.0s / frameRate);
        return page() != nullptr;
    };
    if (!waitUntil(hasEntered) || !awaitRest())
        throw std::runtime_error("No page came to rest");
}

void Book::openStory(int number, standin::DeviceClass device) {
    openStory(number, Opening{.device = device});
}

void Book::openStory(int number, Opening opening) {
    // Any chapter and page the caller put in the opening are overwritten.
    opening.chapter = storyChapter;
    opening.page = storyPage(number, opening.device);
    if (opening.page == 0)
        throw std::runtime_error(fmt::format("The sample book has no page of class greyfallow_p{}", number));
    open(opening);
}

int Book::storyPage(int number, standin::DeviceClass device) {
    if (device == tablet)
        return number;
    const std::string wanted = fmt::format("greyfallow_p{}", number);
    // The phones' door is named after the page on which they show it.
    const std::string wantedVariant = number == 6 ? "greyfallow_p9_iphone" : wanted + "_iphone";
    int variant = 0;
    // Page numbers on phones differ from the class numbers, so each scene file is asked for its
    // root class. Gaps give nothing and match nothing. The exact class wins at once; a variant is
    // kept until all 199 numbers have been tried.
    for (int page = 1; page < 200; ++page) {
        const auto found = rootClassOf(
            fmt::format("{}/QOR/escenas/iphone/greyfallow/greyfallow_p{}_iphone.csb", BOOK_SAMPLE_DIR, page));
        if (found == wanted)
            return page;
        if (found == wantedVariant)
            variant = page;
    }
    return variant;
}

void Book::play(std::string script) {
    // Only the semicolon is replaced, so the next command keeps its leading space. A semicolon
    // without a space after it stays as it is.
    for (std::size_t at = 0; (at = script.find("; ", at)) != std::string::npos;)
        script[at] = '\n';
    std::istringstream lines(script);
    if (const auto error = drive::runScript(*this, lines))
        throw std::runtime_error(error->message);
}

std::string Book::pageClass() {
    const engine::Node* current = page();
    // `typeid` of the dereferenced pointer names the page's actual class, not `Node`.
    return current ? engine::className(typeid(*current)) : "";
}
