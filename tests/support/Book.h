#pragma once

#include "drive/Driver.h"
#include "support/Checks.h"

/// For scenarios: the real book on a simulated device. Time, touches, pixels and `trace` come from drive::Driver.
/// A test fails when anything was reported missing, and prints the trace when it has failed.
///
///     TEST_F(Book, TheDoorOpensBeforeThePageTurns) {
///         openStory(55);
///         play("press rightButton; wait 2");
///         EXPECT_THAT(trace, Has("param Pgs 55.1"));
///         EXPECT_THAT(trace, Lacks("page"));
///     }
class Book : public testing::Test, protected drive::Driver {
public:
    /// Where the reader is: a chapter and a page within it, both from 1.
    using Place = drive::Driver::Position;

protected:
    static constexpr auto tablet = standin::DeviceClass::Tablet;
    static constexpr auto phone = standin::DeviceClass::Phone;
    static constexpr int coverChapter = 1, storyChapter = 2, extrasChapter = 3, moreChapter = 4;

    struct Opening {
        standin::DeviceClass device = tablet;
        std::string language = "en";
        /// With a chapter, the reader has been here before and has swiping and music on; 0 is a first run.
        int chapter = 0;
        int page = 1;
        Settings settings;
        std::filesystem::path assets = BOOK_SAMPLE_DIR;
        std::filesystem::path dataFolder;
        std::string contentServer;
        std::string educationServer;
        std::uint32_t seed = 1;
    };

    static Place placeNow();
    /// The places before and after, across chapters; nothing at the ends of the book.
    static std::optional<Place> placeAfter(Place place);
    static std::optional<Place> placeBefore(Place place);

    void TearDown() override;

    /// Stops at the start of the intro. Like the two below, once a test.
    void start(const Opening& opening);
    /// Stops with the page at rest. The trace starts, at time 0, with the page's entry.
    void open(const Opening& opening);
    /// Opens the story page of class greyfallow_p<number>, or its phone variant, wherever the device has it.
    void openStory(int number, standin::DeviceClass device = tablet);
    void openStory(int number, Opening opening);

    /// The page within the story that has that class; 0 when there is none.
    static int storyPage(int number, standin::DeviceClass device);

    /// Runs commands of docs/drive.md, parted by line breaks or "; ". One that goes wrong ends the test.
    void play(std::string script);
    void mark() { trace.mark(); }

    /// By path from the page, "." being the page. An absent node ends the test.
    template <class T = engine::Node>
    static T& node(std::string_view path) {
        T* found = dynamic_cast<T*>(nodeAt(path));
        if (!found)
            throw std::runtime_error(fmt::format("No {} at \"{}\"", engine::className(typeid(T)), path));
        return *found;
    }

    /// "greyfallow_p20"; empty during the intro.
    static std::string pageClass();

    /// For tests of what happens when something is not there.
    void allowMissing() { missingAllowed = true; }

private:
    bool missingAllowed = false;
};
