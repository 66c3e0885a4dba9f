// Every picture that a page's build and entry take has been queued to decode ahead, by its records, the list of its
// scene or its text; and the list names nothing that the page does not take, so that it cannot drift from the code.

#include "Core/QORManager.h"
#include "files/FileSystem.h"
#include "render/PictureDecoder.h"
#include "support/Book.h"

#include <scene_generated.h>

#include <fstream>

namespace {

using Place = Book::Place;

struct Part {
    standin::DeviceClass device;
    int part;
    int parts;

    friend std::string PrintToString(const Part& part) {
        return fmt::format("{}_{}of{}", part.device == standin::DeviceClass::Tablet ? "tablet" : "phone", part.part + 1,
                           part.parts);
    }
};

constexpr int parts = 3;

std::vector<Part> allParts() {
    std::vector<Part> all;
    for (const auto device : {standin::DeviceClass::Tablet, standin::DeviceClass::Phone})
        for (int part = 0; part < parts; ++part)
            all.push_back({device, part, parts});
    return all;
}

/// As the decoder knows them: full paths.
std::vector<std::string> listedPictures(const std::string& scene) {
    std::ifstream file(engine::files::fullPath(scene), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    std::vector<std::string> listed;
    if (const auto* pictures = bytes.empty() ? nullptr : engine::format::GetNode(bytes.data())->pictures())
        for (const flatbuffers::String* name : *pictures)
            listed.push_back(engine::files::fullPath(name->str()));
    return listed;
}

} // namespace

class PicturesAhead : public Book, public testing::WithParamInterface<Part> {};

TEST_P(PicturesAhead, APagesBuildAndEntryTakeOnlyPicturesQueuedAheadAndItsListNamesNoOther) {
    const Part& part = GetParam();
    open({.device = part.device, .chapter = coverChapter, .page = 1});
    play("draw off");
    QORManager& manager = *QORManager::sharedQORManager();
    std::vector<Place> pages;
    for (int chapter = 1; chapter <= manager.bookModel->getNumberOfChapters(); ++chapter)
        for (int page = 1; page <= manager.bookModel->countPagesInChapter(chapter - 1); ++page)
            pages.push_back({chapter, page});
    // Each page is reached from one far from it in the book, whose pictures it hardly shares, so that what the list
    // names is seldom held already and is checked.
    const std::size_t half = (pages.size() + 1) / 2;
    std::vector<Place> visits;
    for (std::size_t index = 0; index < half; ++index) {
        visits.push_back(pages[index]);
        if (index + half < pages.size())
            visits.push_back(pages[index + half]);
    }
    const std::size_t from = visits.size() * part.part / part.parts, to = visits.size() * (part.part + 1) / part.parts;

    engine::PictureDecoder& decoder = engine::PictureDecoder::instance();
    std::vector<std::string> unqueued;
    std::vector<std::string> forgotten;
    const auto taking = decoder.taken.subscribe([&](std::string_view path, bool queued) {
        if (!queued)
            unqueued.emplace_back(engine::files::withinAssets(path));
    });
    const auto forgetting = decoder.forgotten.subscribe([&](std::string_view path) { forgotten.emplace_back(path); });
    int checked = 0;
    for (std::size_t visit = from; visit < to; ++visit) {
        const Place place = visits[visit];
        if (place == placeNow())
            continue;
        unqueued.clear();
        forgotten.clear();
        manager.turnToPage(place.page, place.chapter, TurnDirection::Forward);
        play("await page");
        ASSERT_EQ(placeNow(), place);
        EXPECT_THAT(unqueued, testing::IsEmpty()) << "taken by the build or entry of " << place;
        const auto listed = listedPictures(manager.pathForSceneOfPage());
        for (const std::string& picture : forgotten)
            EXPECT_THAT(listed, testing::Not(testing::Contains(picture)))
                << engine::files::withinAssets(picture) << " is listed, and " << place << " did not take it";
        ++checked;
    }
    EXPECT_GE(checked, static_cast<int>(to - from) - 1);
}

INSTANTIATE_TEST_SUITE_P(Book, PicturesAhead, testing::ValuesIn(allParts()),
                         [](const auto& info) { return PrintToString(info.param); });
