/*
 * Checks what happens between the launch and the first page: the resolution folder, the restored
 * position and language, the rating question, the video intro and the starts that fail. Most tests
 * change the stored settings or the book's files first, then launch and look at the model and the
 * traces. Two work on a model of their own, without a launch. A failed start must report its
 * reason, show no page and leave the position as it was.
 */
#include "Core/AppDelegate.h"
#include "Core/QORVideoIntro.h"
#include "QOR/Core/SmallBook.h"
#include "device/Host.h"
#include "device/Plugins.h"
#include "files/Settings.h"
#include "scene/Director.h"
#include "scene/Screen.h"

#include <fstream>
#include <memory>

using namespace engine;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

TEST(Start, TheFrameHeightPicksTheResolutionFolder) {
    // The heights are pairs on both sides of a limit: 480 is the last for 1x, 481 the first for
    // 2x.
    for (const auto& [height, factor] : {std::pair{480, 1}, {481, 2}, {1136, 2}, {1137, 3}, {2046, 3}, {2047, 4}})
        EXPECT_EQ(AppDelegate::resolutionFolder(height), fmt::format("resources-{}x", factor)) << height;
}

TEST_P(SmallBookOnEachDevice, TheFirstStartFadesIntoTheFirstPageWithTheDefaults) {
    host().language = "es";
    launch();
    const QORBookModel& book = *manager().bookModel;
    EXPECT_EQ(book.getDevice(), device);
    EXPECT_EQ(visibleSize(), byDevice(Size{1536, 2048}, Size{640, 1136}));
    EXPECT_EQ(position(), "1/1");
    EXPECT_THAT(take("transition"), ElementsAre("fade 1.5"));
    EXPECT_THAT(take("dialog"), IsEmpty());
    EXPECT_EQ(settings().value("language").asString(), "es");
    // The counter already holds the number of the next start, so this first one leaves 2 and asks
    // for no rating.
    EXPECT_EQ(settings().value("counterSession").asInt(), 2);
    EXPECT_TRUE(book.getOptIsMusicEnabled() && book.getOptCanUseSwipe());

    Application::instance()->didEnterBackground();
    // With the "or" inside, both the loop and the session must have stopped.
    EXPECT_FALSE(Director::instance().isLooping() || pluginRecord().isSessionOpen);
    Application::instance()->willEnterForeground();
    EXPECT_TRUE(Director::instance().isLooping() && pluginRecord().isSessionOpen);
}

TEST_F(SmallBook, TheModelRestoresOnlyPositionsInsideTheBook) {
    // Chapter "Two" has no page 3, so the page falls back to 1. Chapter 9 becomes 1 and keeps page
    // 3, which "One" has, while chapter 0 loses its page as well.
    const struct {
        int chapter, page, expectedChapter, expectedPage;
    } cases[] = {{2, 2, 2, 2}, {2, 3, 2, 1}, {9, 3, 1, 3}, {-1, -1, 1, 1}, {0, 3, 1, 1}};
    for (const auto& stored : cases) {
        settings().set("currentChapter", stored.chapter);
        settings().set("currentPage", stored.page);
        QORBookModel book;
        ASSERT_TRUE(book.init());
        // Neither chapter 3 nor page 4 exists, so both calls must leave the restored position
        // alone.
        book.setCurrentChapter(3);
        book.setCurrentPage(4);
        EXPECT_EQ(book.getCurrentChapter(), stored.expectedChapter);
        EXPECT_EQ(book.getCurrentPage(), stored.expectedPage);
        // The corrected page is also written back to the settings.
        EXPECT_EQ(settings().value("currentPage").asInt(), stored.expectedPage);
        EXPECT_EQ(book.nameOfChapter(-1), "");
        // These two take an index from zero, unlike the current chapter: 2 is already past the
        // last of two chapters.
        EXPECT_EQ(book.countPagesInChapter(2), 0);
    }
}

TEST_F(SmallBook, APageWithoutATrackNameTakesTheChaptersAndKeepsTheNumber) {
    // This model is made apart from the manager, so the test has to delete it.
    const std::unique_ptr<QORBookModel> made(QORBookModel::create());
    ASSERT_NE(made, nullptr);
    QORBookModel& book = *made;
    const auto cue = [&] {
        return fmt::format("{} {} {}", book.getCurrentAudio(), book.getCurrentTrackName(),
                           book.getCurrentTrackNumber());
    };
    book.setCurrentPage(2);
    // Changing the chapter does not read the cue again. It still belongs to page 2 of "One" until
    // the page is set.
    book.setCurrentChapter(2);
    EXPECT_EQ(cue(), "5 pgs 2.5");
    book.setCurrentPage(1);
    // Page 1 of "Two" has no track name, so the chapter's name is used in lower case, and 2.5
    // stays from the earlier page.
    EXPECT_EQ(cue(), "4 two 2.5");
}

TEST_F(SmallBook, TheSecondStartAsksForARatingAndAnAcceptanceSkipsTheThird) {
    host().language = "fr";
    settings().set("language", "es");
    settings().set("counterSession", 2);
    launchAt(2, 1);
    // The question follows the system language, not the saved "es"; there are no French labels, so
    // it is in English.
    EXPECT_THAT(take("dialog"), ElementsAre("Rate|Please|No|Yes"));
    // This answer opens nothing and leaves the question to be asked again.
    QORNativeAlert::alertDidDismiss("1", -2);
    wait(0.1s);
    EXPECT_THAT(take("opened"), IsEmpty());

    manager().bookModel->systemLanguage = "es";
    manager().showFirstRunAlerts();
    EXPECT_THAT(take("dialog"), ElementsAre("Valora|Por favor|No|Vale"));
    QORNativeAlert::alertDidDismiss("1", -1);
    wait(0.1s);
    // The address carries the book's name and the current position, chapter "two" and page 1.
    EXPECT_THAT(take("opened"), ElementsAre("https://example.org/small?pid=small_Ad&c=two_1"));
    EXPECT_THAT(take("analytics"), testing::Contains("rating_message"));
    manager().showFirstRunAlerts();
    EXPECT_THAT(take("dialog"), IsEmpty());
}

TEST_F(SmallBook, AnEmptyModelEndsTheStartAndKeepsTheSavedPosition) {
    // Opening the stream truncates the file, which leaves a model with no content.
    std::ofstream(asset("Plist/BookModel-ipad.plist")).flush();
    EXPECT_EQ(QORBookModel::create(), nullptr);
    launchAt(2, 2);
    EXPECT_THAT(take("failure"), ElementsAre(HasSubstr("Plist/BookModel-ipad.plist")));
    EXPECT_EQ(manager().currentPage, nullptr);
    EXPECT_EQ(settings().value("currentChapter").asInt(), 2);
    EXPECT_EQ(settings().value("currentPage").asInt(), 2);
}

TEST_P(SmallBookOnEachDevice, AMissingFallbackSceneEndsTheStart) {
    // The page at 2/2 has its own scene, yet the start needs the fallback scene as well.
    std::filesystem::remove(fallbackFile());
    launchAt(2, 2);
    EXPECT_THAT(take("failure"), ElementsAre(HasSubstr(fallbackFile().filename())));
    EXPECT_EQ(manager().currentPage, nullptr);
    EXPECT_EQ(position(), "2/2");
}

TEST_F(SmallBook, AVideoIntroThatCannotPlayHandsOver) {
    Scene* intro = QORVideoIntro::createScene();
    Director::instance().replaceScene(intro);
    // Shorter than the fade of 1.5 s, so the intro is still on its way out when its children are
    // read below.
    wait(0.5s);
    EXPECT_THAT(take("transition"), ElementsAre("fade 1.5"));
    EXPECT_TRUE(page().isOnStage());
    // The place is far outside the screen of 1536 by 2048.
    EXPECT_EQ(intro->children()[0]->children()[0]->position(), (Vec2{9000, 9000}));
}
