#include "Core/QORManager.h"
#include "support/Book.h"

namespace {

using Place = Book::Place;

const QORBookModel& model() {
    return *QORManager::sharedQORManager()->bookModel;
}

/// Every page of the book, in reading order.
std::vector<Place> everyPage() {
    std::vector<Place> pages;
    for (int chapter = 1; chapter <= model().getNumberOfChapters(); ++chapter)
        for (int page = 1; page <= model().countPagesInChapter(chapter - 1); ++page)
            pages.push_back({chapter, page});
    return pages;
}

enum class Direction { Forwards, Backwards };

/// One of `parts` stretches of the book, so that the whole book is read by cases that run side by side.
/// Neighbouring stretches share a page.
struct Stretch {
    standin::DeviceClass device;
    std::string language;
    Direction direction;
    int part;
    int parts;
    /// On every page, once it has been drawn.
    bool losesContexts = false;

    friend std::string PrintToString(const Stretch& stretch) {
        return fmt::format("{}_{}_{}_{}of{}", stretch.device == standin::DeviceClass::Tablet ? "tablet" : "phone",
                           stretch.language, stretch.direction == Direction::Forwards ? "forwards" : "backwards",
                           stretch.part + 1, stretch.parts);
    }
};

/// Each device, language and direction, in parts of forty to seventy-five pages: the phone's are quicker to draw.
/// Reading forwards in English, each page also loses the context, which costs as much again, so those parts are
/// smaller.
std::vector<Stretch> wholeReadings() {
    struct Device {
        standin::DeviceClass device;
        int parts;
        int partsLosingContexts;
    };
    std::vector<Stretch> all;
    for (const Device& each : {Device{standin::DeviceClass::Tablet, 3, 6}, Device{standin::DeviceClass::Phone, 2, 3}})
        for (const std::string language : {"en", "es"})
            for (const auto direction : {Direction::Forwards, Direction::Backwards}) {
                const bool losesContexts = language == "en" && direction == Direction::Forwards;
                const int parts = losesContexts ? each.partsLosingContexts : each.parts;
                for (int part = 0; part < parts; ++part)
                    all.push_back({each.device, language, direction, part, parts, losesContexts});
            }
    return all;
}

/// Each is read three times, so the parts are smaller. The phone's own pages are read in Spanish. A turn back has its
/// own transition and sound, and a page may enter otherwise, so both directions are read again.
std::vector<Stretch> rereadings() {
    std::vector<Stretch> all;
    for (const auto& [device, language, parts] :
         {std::tuple{standin::DeviceClass::Tablet, "en", 6}, {standin::DeviceClass::Phone, "es", 4}})
        for (const auto direction : {Direction::Forwards, Direction::Backwards})
            for (int part = 0; part < parts; ++part)
                all.push_back({device, language, direction, part, parts});
    return all;
}

} // namespace

namespace drive {

void PrintTo(const Simulator::Census& census, std::ostream* out) {
    *out << fmt::format("{{nodes {}, textures {}, sounds {}, open files {}}}", census.nodes, census.textures,
                        census.sounds, census.descriptors);
}

} // namespace drive

class ReadThrough : public Book, public testing::WithParamInterface<Stretch> {
protected:
    /// Opens the book at the stretch's first page, in its direction.
    void openStretch() {
        const Stretch& stretch = GetParam();
        open({.device = stretch.device, .language = stretch.language, .chapter = coverChapter, .page = 1});
        play("draw off");
        pages = everyPage();
        const auto end = static_cast<int>(pages.size()) - 1;
        const int from = end * stretch.part / stretch.parts, to = end * (stretch.part + 1) / stretch.parts;
        const bool forwards = stretch.direction == Direction::Forwards;
        first = forwards ? from : to;
        last = forwards ? to : from;
        step = forwards ? 1 : -1;
        goToFirst();
    }

    void goToFirst() {
        if (pages[first] == placeNow())
            return;
        // As the menu's thumbnails do.
        QORManager::sharedQORManager()->turnToPage(pages[first].page, pages[first].chapter, TurnDirection::Forward);
        play("await page; await rest");
        ASSERT_EQ(placeNow(), pages[first]);
    }

    /// Turns to the next page of the stretch and waits until it is at rest.
    void turn(std::string_view pause) {
        const int at = static_cast<int>(std::ranges::find(pages, placeNow()) - pages.begin());
        try {
            play(fmt::format("{}{} 40; await rest 40", pause, step > 0 ? "read-on" : "read-back"));
        } catch (const std::exception& failure) {
            FAIL() << pages[at] << " never let go: " << failure.what();
        }
        ASSERT_EQ(placeNow(), pages[at + step]) << "after " << pages[at];
    }

    bool isAtLast() const { return placeNow() == pages[last]; }

    std::vector<Place> pages;
    int first = 0, last = 0, step = 1;
};

/// A patient reader: a few seconds on each page, then the arrow. Each page is drawn once at rest, by itself, so that
/// neither the page controls nor the menu make it look drawn. Where the stretch says so, the context is then lost,
/// and the page must draw that frame again as it was.
TEST_P(ReadThrough, EveryPageInOrderLetsGoAndDraws) {
    openStretch();
    const bool losesContexts = GetParam().losesContexts;
    std::vector<std::string> blank, changed;
    while (!HasFatalFailure()) {
        const drive::Picture atRest = picture(*page());
        if (isBlank(atRest))
            blank.push_back(pageClass());
        if (losesContexts) {
            play("lose-context");
            if (difference(atRest, picture(*page())) > 0)
                changed.push_back(pageClass());
        }
        if (isAtLast())
            break;
        turn("wait 3; ");
    }
    EXPECT_THAT(blank, testing::IsEmpty()) << "pages that draw one flat colour";
    EXPECT_THAT(changed, testing::IsEmpty()) << "pages that draw otherwise after a lost context";
}

INSTANTIATE_TEST_SUITE_P(Book, ReadThrough, testing::ValuesIn(wholeReadings()),
                         [](const auto& info) { return PrintToString(info.param); });

/// Nothing that a page loads outlives it: reading the stretch again ends as the first reading did.
class ReadAgain : public ReadThrough {};

TEST_P(ReadAgain, ASecondAndThirdReadingEndWithWhatTheFirstHeld) {
    openStretch();
    std::vector<Census> ends;
    for (int reading = 1; reading <= 3 && !HasFatalFailure(); ++reading) {
        if (reading > 1)
            goToFirst();
        while (!isAtLast() && !HasFatalFailure())
            turn("");
        play("wait 1");
        ends.push_back(census());
    }
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(ends[1], ends[0]);
    EXPECT_EQ(ends[2], ends[0]);
}

INSTANTIATE_TEST_SUITE_P(Book, ReadAgain, testing::ValuesIn(rereadings()),
                         [](const auto& info) { return PrintToString(info.param); });
