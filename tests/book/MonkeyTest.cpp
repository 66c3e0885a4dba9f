#include "drive/Monkey.h"
#include "Core/QORManager.h"
#include "Menu/QORMenu.h"
#include "audio/Output.h"
#include "files/FileSystem.h"
#include "support/Book.h"

#include <atomic>
#include <set>

namespace {

using engine::Seconds;

/// One share of the book's pages on one device class, so that the shares run side by side.
struct Share {
    standin::DeviceClass device;
    int index;
    int of;
};

std::string nameOf(const testing::TestParamInfo<Share>& info) {
    return fmt::format("{}{}of{}", info.param.device == standin::DeviceClass::Tablet ? "Tablet" : "Phone",
                       info.param.index + 1, info.param.of);
}

} // namespace

/// A restless reader on every page: random fingers for a while, and then the book must still turn and open its menu.
/// Every page is also left, forwards and backwards, in the middle of a few random fingers, often while an element it
/// was tapped on still reacts, by the arrow and by a swipe, once with a finger still down. A page that stages its
/// forward turn is left backwards in the middle of its first stage, often just before something it does by itself.
/// That moves exactly one page, puts the torch out and does not light it again, and leaves none of the page's loops
/// playing, those it starts while it leaves included.
class Restless : public Book, public testing::WithParamInterface<Share> {
protected:
    static constexpr Seconds fingering = 6s;
    static constexpr Seconds patience = 40s;

    void SetUp() override {
        trace.echo = [this](const drive::Trace::Line& line) {
            if (line.text.starts_with("torch "))
                torchOn = line.text == "torch on";
            // These come on the main thread only, the torch from the page's own calls.
            const bool ofThePage =
                std::ranges::any_of(std::array{"page ", "sound ", "torch ", "animation ", "vibrate "},
                                    [&](const char* word) { return line.text.starts_with(word); });
            if (ofThePage && watch)
                watch->hear(line.text, elapsed());
            // What the leave checks for: a page moved, a loop left playing, the torch lit.
            // The kind first: lines come from other threads too, and only the main thread sets the rehearsal.
            if ((line.text.starts_with("page ") || line.text.starts_with("sound ") || line.text == "torch on") &&
                rehearsal)
                rehearsal->push_back(line.time);
        };
    }

    /// Every place of the book, in reading order.
    static std::vector<Place> allPlaces() {
        std::vector<Place> places;
        for (std::optional<Place> at = Place{1, 1}; at; at = placeAfter(*at))
            places.push_back(*at);
        return places;
    }

    void goTo(Place place, bool afresh = false) {
        if (placeNow() == place && page() && !afresh)
            return;
        QORManager::sharedQORManager()->turnToPage(place.page, place.chapter, TurnDirection::Forward);
        ASSERT_TRUE(awaitPage(patience) && awaitRest(patience)) << "cannot reach " << place;
        ASSERT_EQ(placeNow(), place);
    }

    /// Random fingers, and afterwards the reader can still open the menu and, wherever the fingers went, turn on.
    void survive(Place place, std::uint32_t seed) {
        // The same fingers on that page alone, though not after the pages before it: book-drive --device D
        // --set swipe=true --set music=true --set currentChapter=C --set currentPage=P, and "await rest; monkey SEED
        // SECONDS".
        SCOPED_TRACE(
            fmt::format("monkey {} {} on page {} of chapter {}", seed, fingering.count(), place.page, place.chapter));
        drive::Monkey monkey(*this, seed);
        monkey.play(fingering);
        monkey.settle();
        ASSERT_TRUE(awaitRest(patience)) << "no page came to rest after the fingers";

        // A press in the frame in which a page lets go by itself goes unheard, as the turn has begun.
        QORMenu& menu = *QORMenuScene::sharedQORMenuScene();
        for (int tries = 0; tries < 3 && !menu.isOpen(); ++tries) {
            ASSERT_TRUE(awaitRest(patience));
            ASSERT_TRUE(press("menuButton")) << "no menu button on " << placeNow();
            waitUntil([&] { return menu.isOpen(); }, 3s);
        }
        ASSERT_TRUE(menu.isOpen()) << "the menu does not open on " << placeNow();
        monkey.settle();
        ASSERT_TRUE(waitUntil([&] { return menu.isClosed(); }, 5s)) << "the menu does not close";

        // On the page itself, turning on is the leaving that comes next.
        if (const Place now = placeNow(); now != place) {
            const bool atTheEnd = !placeAfter(now);
            ASSERT_TRUE(atTheEnd ? readBack(patience) : readOn(patience)) << "the book no longer turns from " << now;
            ASSERT_TRUE(awaitRest(patience));
        }
    }

    /// The moments after the forward arrow at which a page that stages its turn moves on, plays a sound or lights the
    /// torch by itself, from a run of its first stage on a fresh entry, until it leaves or `span` has passed. Empty
    /// when the arrow turned it at once. The page is entered afresh again afterwards.
    std::vector<Seconds> rehearseStage(Place place) {
        static constexpr Seconds span = 9s;
        goTo(place, true);
        mark();
        rehearsal.emplace();
        press("rightButton");
        waitUntil([&] { return trace.has("page"); }, span);
        std::vector<Seconds> moments = *std::exchange(rehearsal, std::nullopt);
        const bool turnedAtOnce = trace.has("page") && trace.timeOf("page") < 0.1f;
        goTo(place, true);
        if (turnedAtOnce)
            return {};
        std::erase_if(moments, [](Seconds moment) { return moment < 0.05s; });
        moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
        return moments;
    }

    /// From `from`, in the middle of a few random fingers, that way as `how` says. With the moments of a stage, the
    /// forward arrow starts that stage first, and the page is left a little before one of those moments, or at any
    /// moment until the last.
    void leave(Place from, TurnDirection way, drive::Monkey::Departure how, std::uint32_t seed,
               const std::vector<Seconds>& stage = {}) {
        SCOPED_TRACE(fmt::format("leaving {} of chapter {} {}{} after the fingers of {}", from.page, from.chapter,
                                 how.bySwipe ? "by a swipe" : "by the arrow", how.holding ? " with a finger down" : "",
                                 seed));
        ASSERT_EQ(placeNow(), from);
        const int failuresBefore = failures();
        mark();
        watch.emplace(from);
        drive::Monkey monkey(*this, seed);
        monkey.fidget(1 + static_cast<int>(seed % 4));
        // The book model moves as the turn is chosen, as a finger lifts; the next page enters in a later step.
        const auto gone = [&] { return placeNow() != from || trace.has("page"); };
        if (!stage.empty() && !gone()) {
            std::mt19937 random(seed);
            const auto fraction = [&] { return std::uniform_real_distribution(0.0f, 1.0f)(random); };
            // A turn takes about a second: what the page does then happens while it leaves.
            const Seconds moment =
                fraction() < 0.2f
                    ? stage.back() * fraction()
                    : stage[static_cast<std::size_t>(fraction() * 0.999f * stage.size())] - Seconds(fraction());
            how.after = std::max(moment, Seconds{0});
            press("rightButton");
        }
        SCOPED_TRACE(stage.empty() ? "" : fmt::format("asked {:.3f} s into the first stage", how.after.count()));
        // A page that lets go of its own accord may have gone already, and forwards.
        const drive::Monkey::Left left =
            gone() ? drive::Monkey::Left::OfItsOwnAccord : monkey.leave(way, how, patience);
        if (way == TurnDirection::Forward && left == drive::Monkey::Left::AsAsked && monkey.asks() > 1)
            staged.insert(from);
        ASSERT_NE(left, drive::Monkey::Left::Not) << "the page never let go";
        if (left == drive::Monkey::Left::OfItsOwnAccord)
            way = TurnDirection::Forward;
        ASSERT_TRUE(awaitRest(patience));
        const LoopsOfThePage watched = *std::exchange(watch, std::nullopt);
        std::vector<engine::audio::Loop> loopsOfThePage = watched.loops;
        // Long enough for the fades of a turn.
        wait(1.5s);

        EXPECT_EQ(placeNow(), way == TurnDirection::Forward ? placeAfter(from) : placeBefore(from));
        EXPECT_EQ(trace.count("page"), 1) << "pages entered";
        EXPECT_FALSE(torchOn) << "the torch is still on";
        EXPECT_FALSE(watched.litTheTorch) << "the page lit the torch once it was leaving";
        std::ranges::sort(loopsOfThePage);
        std::vector<engine::audio::Loop> leftOver;
        std::ranges::set_intersection(loopsOfThePage, engine::audio::loops(), std::back_inserter(leftOver));
        EXPECT_THAT(filesOf(leftOver), testing::IsEmpty()) << "loops of the page play on";
        if (failures() > failuresBefore)
            std::cout << "The trace of the turn:" << trace << '\n';
    }

    /// Each page is left once each way: by the arrow one way and by a swipe the other, and once of the two with a
    /// finger down. The seed of its forward leave chooses which.
    static drive::Monkey::Departure departureOf(std::uint32_t pageSeed, TurnDirection way) {
        const bool back = way == TurnDirection::Back;
        return {.bySwipe = ((pageSeed & 1) != 0) != back, .holding = ((pageSeed & 2) != 0) != back};
    }

    /// MONKEY_SEEDS=N tries other seeds, from N on; the seeds of the suite start at 1.
    static std::uint32_t firstSeed() {
        const char* chosen = std::getenv("MONKEY_SEEDS");
        return chosen ? static_cast<std::uint32_t>(std::stoul(chosen)) : 1;
    }

    static int failures() {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    static std::vector<std::string> filesOf(const std::vector<engine::audio::Loop>& loops) {
        std::vector<std::string> files;
        files.reserve(loops.size());
        for (const engine::audio::Loop& loop : loops)
            files.push_back(engine::files::withinAssets(loop.file));
        return files;
    }

    void runShare() {
        const Share share = GetParam();
        open({.device = share.device, .chapter = coverChapter, .page = 1});
        const std::vector<Place> places = allPlaces();
        const std::size_t first = places.size() * share.index / share.of;
        const std::size_t last = places.size() * (share.index + 1) / share.of;
        // Forwards through the share, with a while of fingers on each page, and backwards to its start.
        for (std::size_t at = first; at < last; ++at) {
            const Place place = places[at];
            const auto seed = static_cast<std::uint32_t>(firstSeed() + at);
            ASSERT_NO_FATAL_FAILURE(goTo(place));
            ASSERT_NO_FATAL_FAILURE(survive(place, seed));
            ASSERT_NO_FATAL_FAILURE(goTo(place));
            if (placeAfter(place)) {
                ASSERT_NO_FATAL_FAILURE(
                    leave(place, TurnDirection::Forward, departureOf(seed, TurnDirection::Forward), seed));
            }
        }
        for (std::size_t at = std::min(last, places.size() - 1); at > first; --at) {
            const auto seed = static_cast<std::uint32_t>(firstSeed() + at);
            ASSERT_NO_FATAL_FAILURE(goTo(places[at]));
            std::vector<Seconds> stage;
            if (staged.contains(places[at])) {
                ASSERT_NO_FATAL_FAILURE(stage = rehearseStage(places[at]));
            }
            ASSERT_NO_FATAL_FAILURE(leave(places[at], TurnDirection::Back, departureOf(seed, TurnDirection::Back),
                                          static_cast<std::uint32_t>(firstSeed() + 1000 + at), stage));
        }
    }

private:
    /// The loops of the page being left, from its loops at the start to those it starts until the next page is at
    /// rest: after the turn has been chosen, a touch that the page hears, one of its actions or listeners or its exit
    /// may still start one. The next page's loops start while it is built and as it enters, and the music is no loop.
    /// One that the next page started from an action during the turn would be counted here: no page does.
    struct LoopsOfThePage {
        explicit LoopsOfThePage(Place from) : from(from) {}

        void hear(std::string_view line, Seconds now) {
            if (line.starts_with("page "))
                entry = now;
            else if (line == "torch on" && placeNow() != from && byThePage(now))
                litTheTorch = true;
            else if (line.starts_with("sound ") && line.ends_with(" loop") && byThePage(now))
                addNewest(line.substr(6, line.size() - 11));
        }

        bool byThePage(Seconds now) const {
            if (placeNow() == from)
                return true;
            // The next page is built once its place is chosen and before it becomes the current page ...
            if (QORManager::sharedQORManager()->currentPage == leaving)
                return false;
            // ... and it enters last in a frame.
            return entry != now;
        }

        void addNewest(std::string_view file) {
            const std::vector<engine::audio::Loop> playing = engine::audio::loops();
            const auto newest = std::find_if(playing.rbegin(), playing.rend(), [&](const engine::audio::Loop& loop) {
                return engine::files::withinAssets(loop.file) == file;
            });
            if (newest != playing.rend())
                loops.push_back(*newest);
        }

        const Place from;
        const QORPage* const leaving = QORManager::sharedQORManager()->currentPage;
        std::vector<engine::audio::Loop> loops = engine::audio::loops();
        std::optional<Seconds> entry;
        bool litTheTorch = false;
    };

    std::atomic<bool> torchOn = false;
    std::optional<LoopsOfThePage> watch;
    /// The times of the lines that a stage's rehearsal hears.
    std::optional<std::vector<Seconds>> rehearsal;
    /// Pages of the share whose forward leave took more than one ask.
    std::set<Place> staged;
};

TEST_P(Restless, FingersOnEveryPage) {
    runShare();
}

/// Small enough to stay well under a minute each under the sanitizers, even on a busy machine.
std::vector<Share> sharesOf(standin::DeviceClass device, int count) {
    std::vector<Share> shares;
    shares.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        shares.push_back({device, index, count});
    return shares;
}

INSTANTIATE_TEST_SUITE_P(Tablet, Restless, testing::ValuesIn(sharesOf(standin::DeviceClass::Tablet, 16)), nameOf);
INSTANTIATE_TEST_SUITE_P(Phone, Restless, testing::ValuesIn(sharesOf(standin::DeviceClass::Phone, 16)), nameOf);
