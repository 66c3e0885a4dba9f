#include "Core/QORManager.h"
#include "files/FileSystem.h"
#include "files/Settings.h"
#include "loader/SceneLoader.h"
#include "render/Image.h"
#include "render/PictureDecoder.h"
#include "render/TexturesAhead.h"
#include "scene/Screen.h"
#include "support/Book.h"
#include "support/FinishBackgroundWork.h"

#include <set>

TEST_F(Book, TheIntroHandsOverToTheSavedPageAndItsMusic) {
    start({.chapter = storyChapter, .page = 3});
    play("wait 1");
    EXPECT_THAT(trace, Has("animation spine_intro_p1 0 start once"));
    EXPECT_THAT(trace, Lacks("page"));

    play("await rest");
    EXPECT_THAT(trace, HasInOrder("param track 2", "param * 3", "page * 2 3", "transition fade 1.5"));
}

TEST_F(Book, OnlyAPageTurnSoundsAndAnExtraSceneLeavesTheMusic) {
    open({.device = phone, .chapter = storyChapter, .page = 3});
    play("swipe 600 500 40 500 0.2; await page; await rest");
    EXPECT_THAT(trace, HasInOrder("param track 2", "sound *FX_turnPageForward.mp3 once", "page * 2 4"));

    mark();
    QORManager& manager = *QORManager::sharedQORManager();
    manager.setFadeTransition(true);
    manager.loadExtraScene("3", TurnDirection::Back);
    play("await page");
    EXPECT_THAT(trace, Has("transition fade 2.4"));
    EXPECT_THAT(trace, Lacks("sound"));
    EXPECT_THAT(trace, Lacks("param"));
}

// ctest gives each scenario a process, but a test process may run several, as an app's process may see its activity
// made again: each start must then find nothing of the one before.
TEST(StartedAgain, ATabletThenAPhoneInOneProcessEachStartAsIfAlone) {
    const drive::Driver::Settings onPage3 = {
        {"currentChapter", "2"}, {"currentPage", "3"}, {"swipe", "true"}, {"music", "true"}};
    {
        drive::Driver tablet;
        ASSERT_TRUE(tablet.switchOn({.device = standin::DeviceClass::Tablet}));
        drive::Driver::Settings settings = onPage3;
        settings.emplace_back("leftBehind", "yes");
        ASSERT_EQ(tablet.launch(settings), std::nullopt);
        ASSERT_TRUE(tablet.awaitRest());
        ASSERT_TRUE(QORManager::sharedQORManager()->isIpad());
        // A finger still down when the device goes.
        tablet.down({700, 1000});
    }
    drive::Driver phone;
    ASSERT_TRUE(phone.switchOn({.device = standin::DeviceClass::Phone}));
    ASSERT_EQ(phone.launch(onPage3), std::nullopt);
    ASSERT_TRUE(phone.awaitRest());
    EXPECT_FALSE(QORManager::sharedQORManager()->isIpad());
    EXPECT_FALSE(engine::settings().contains("leftBehind"));
    phone.swipe({600, 500}, {40, 500}, 0.2s);
    EXPECT_TRUE(phone.awaitPage(1s));
}

// A book opened on its saved page fades that page in from black; once faded, the cover must leave the tree, or every
// later frame pays for a full-screen blend that shows nothing. At rest, then, the page draws as if reached by a turn.
TEST_F(Book, TheLaunchCoverLeavesOnceThePageHasFadedIn) {
    open({.chapter = storyChapter, .page = 3});
    const auto counts = [&] {
        mark();
        play("draw on; wait 0.1; stats");
        const std::string stats = trace.of("stats").at(0);
        const auto field = [&](std::string_view name) {
            return std::stoi(stats.substr(stats.find(name) + name.size()));
        };
        return std::pair{field("nodes="), field("draw-calls=")};
    };
    const auto covered = counts();
    play("wait 5");
    const auto launched = counts();
    EXPECT_EQ(launched.first, covered.first - 1) << "the cover leaves the tree once faded";

    play("read-on 20; await rest; read-back 20; await rest; wait 1");
    ASSERT_EQ(pageClass(), "greyfallow_p3");
    EXPECT_EQ(launched, counts()) << "nodes and draw calls at rest after the launch, then after a turn";
}

// At rest, the pictures of the next page decode, and those of the page before; the turn to it decodes them no more,
// while a turn back and the menu let them go first.
TEST_F(Book, ThePageAfterTheOneAtRestDecodesAheadAndOnlyItsTurnTakesThePictures) {
    using engine::Image;
    using engine::PictureDecoder;
    open({.chapter = storyChapter, .page = 29});
    const PictureDecoder::Ahead ahead = picturesAheadOnceDecoded();
    EXPECT_GT(ahead.decoded, 2);
    EXPECT_EQ(ahead.pending, 0);

    play("press menuButton; wait 1.3");
    EXPECT_EQ(PictureDecoder::instance().ahead().bytes, 0u) << "not beside the menu";
    play("press closeMenuButton; wait 1.5");
    EXPECT_EQ(picturesAheadOnceDecoded().decoded, ahead.decoded);

    // The same turn, once with nothing ahead: the pictures that the build and the entry decode.
    const auto decodedByTheTurn = [&] {
        const std::size_t before = Image::decodings();
        play("press rightButton; await page");
        EXPECT_EQ(placeNow(), (Place{storyChapter, 30}));
        EXPECT_EQ(PictureDecoder::instance().ahead().bytes, 0u);
        return Image::decodings() - before;
    };
    engine::dropSceneAhead();
    const std::size_t withNothingAhead = decodedByTheTurn();
    play("await rest");
    ASSERT_GT(picturesAheadOnceDecoded().decoded, 0) << "page 31";
    play("press leftButton; await page");
    EXPECT_EQ(PictureDecoder::instance().ahead().bytes, 0u) << "page 31's pictures went before page 29 was built";
    play("await rest");
    EXPECT_EQ(picturesAheadOnceDecoded().decoded, ahead.decoded);
    // Page 30's alone, as the press forward keeps them.
    engine::keepOnlySceneAhead(engine::sceneAheadPath());
    const int of30 = picturesAheadOnceDecoded().decoded;
    EXPECT_LT(of30, ahead.decoded) << "page 28's beside them";
    EXPECT_EQ(decodedByTheTurn(), withNothingAhead - static_cast<std::size_t>(of30));
}

// At rest, the next page's pictures become textures; its turn takes every one of them, while a turn the other way
// lets them go and their texture bytes with them. (The page before's, made beside them, the arrow's press lets go.)
TEST_F(Book, TheNextPagesTexturesAreMadeAtRestAndTakenByItsTurnAlone) {
    using engine::PictureDecoder;
    using engine::Texture;
    std::vector<std::string> forgotten;
    const engine::Subscription forgetting =
        PictureDecoder::instance().forgotten.subscribe([&](std::string_view path) { forgotten.emplace_back(path); });
    // Decoding under a sanitizer takes longer than the frames of a rest.
    const auto rest = [&] {
        play("await rest");
        picturesAheadOnceDecoded();
        play("wait 2");
    };
    const auto restAndDrop = [&] {
        rest();
        engine::keepOnlySceneAhead(engine::sceneAheadPath());
        forgotten.clear();
        const Texture::Usage withAhead = Texture::usage();
        engine::dropSceneAhead();
        EXPECT_LT(Texture::usage().bytes, withAhead.bytes);
        return withAhead.count - Texture::usage().count;
    };
    open({.chapter = storyChapter, .page = 29});
    const int madeFor30 = restAndDrop();
    EXPECT_GT(madeFor30, 2);
    EXPECT_EQ(forgotten.size(), static_cast<std::size_t>(madeFor30)) << testing::PrintToString(forgotten);

    // Back to 27, and forward to 28, whose rest makes page 29's; forward again: the turn to 29 leaves none of them.
    play("press leftButton; await page");
    rest();
    play("press leftButton; await page");
    rest();
    play("press rightButton; await page");
    rest();
    down(centerOf(*nodeNamed("rightButton")));
    step();
    forgotten.clear();
    up();
    play("await page");
    EXPECT_EQ(placeNow(), (Place{storyChapter, 29}));
    EXPECT_THAT(forgotten, testing::IsEmpty());
    // And the turn back from 29 lets page 30's go before page 28 is built.
    rest();
    play("press leftButton; await page");
    EXPECT_EQ(forgotten.size(), static_cast<std::size_t>(madeFor30)) << testing::PrintToString(forgotten);
}

// A reader who turns back twice in a row, or first thing on a page opened, reads backwards: the page before is held
// ahead first, before the page after, so that the next back turn decodes none of the pictures held, as a forward turn
// does. (A turn back to the page just turned forward from is a re-reading, which holds the page after first.)
TEST_F(Book, ReadingBackwardsTheNextBackTurnFindsThePageBeforeDecodedAhead) {
    using engine::Image;
    using engine::PictureDecoder;
    const auto decodedByTheTurn = [&] {
        const std::size_t before = Image::decodings();
        play("read-back");
        EXPECT_EQ(placeNow(), (Place{storyChapter, 29}));
        EXPECT_EQ(PictureDecoder::instance().ahead().bytes, 0u);
        return Image::decodings() - before;
    };
    open({.chapter = storyChapter, .page = 31});
    play("read-back; await rest");
    const std::string heldAt30 = engine::sceneAheadPath();
    engine::keepOnlySceneAhead(heldAt30);
    const PictureDecoder::Ahead ahead = picturesAheadOnceDecoded();
    EXPECT_GT(ahead.decoded, 2) << "page 29";
    EXPECT_EQ(ahead.pending, 0);

    engine::dropSceneAhead();
    const std::size_t withNothingAhead = decodedByTheTurn();
    EXPECT_EQ(heldAt30, QORManager::sharedQORManager()->pathForSceneOfPage())
        << "the first turn back from a page opened";
    play("await rest; read-on; await rest; read-on; await rest; read-on; await rest");
    ASSERT_EQ(placeNow(), (Place{storyChapter, 32}));
    play("read-back; await rest; read-back; await rest");
    ASSERT_EQ(placeNow(), (Place{storyChapter, 30}));
    EXPECT_EQ(engine::sceneAheadPath(), heldAt30);
    engine::keepOnlySceneAhead(heldAt30);
    EXPECT_EQ(picturesAheadOnceDecoded().decoded, ahead.decoded);
    EXPECT_EQ(decodedByTheTurn(), withNothingAhead - static_cast<std::size_t>(ahead.decoded));
}

// Both pages beside the one at rest are held ahead, so that every turn finds its pictures decoded, whatever the reader
// did before: the first turn back after reading forward, the second after a single one, a forward turn after a
// single one (a re-reading), and a turn back after two.
TEST_F(Book, ReadingForwardAndThenBackEveryTurnFindsItsPageDecodedAhead) {
    struct Turn {
        const char* way;
        Place to;
        const char* after;
    };
    open({.chapter = storyChapter, .page = 29});
    play("read-on; await rest; read-on; await rest");
    for (const Turn& turn :
         {Turn{"read-back", {storyChapter, 30}, "reading forward"},
          Turn{"read-on", {storyChapter, 31}, "a turn back: a re-reading"},
          Turn{"read-back", {storyChapter, 30}, "a re-reading"}, Turn{"read-back", {storyChapter, 29}, "a turn back"},
          Turn{"read-back", {storyChapter, 28}, "two turns back"}}) {
        SCOPED_TRACE(testing::Message() << "the turn to " << turn.to << " after " << turn.after);
        play("await rest");
        EXPECT_EQ(picturesAheadOnceDecoded().pending, 0);
        play("wait 2");
        const std::size_t before = engine::Image::decodings();
        // Page 30 may take the first press for a step of its own.
        play(turn.way);
        ASSERT_EQ(placeNow(), turn.to);
        EXPECT_EQ(engine::Image::decodings() - before, 0u) << "pictures decoded by the turn";
    }
}

// The page that a turn begun will reach decodes from the turn's first touch, before its build: an arrow pressed, or a
// swipe on its way, lets the other neighbour go and has the page that way decoding, though the touch turns nothing.
TEST_F(Book, ATurnBegunHasThePageThatWayDecodingBeforeItIsAskedFor) {
    using engine::PictureDecoder;
    std::vector<std::string> forgotten;
    const engine::Subscription forgetting =
        PictureDecoder::instance().forgotten.subscribe([&](std::string_view path) { forgotten.emplace_back(path); });
    struct Lean {
        std::set<std::string> letGo;
        int held = 0;
        bool operator==(const Lean&) const = default;
    };
    const auto lean = [&](const std::function<void()>& begin) {
        forgotten.clear();
        begin();
        step();
        Lean leant{.letGo = {forgotten.begin(), forgotten.end()}, .held = picturesAheadOnceDecoded().decoded};
        cancel();
        play("wait 2");
        EXPECT_EQ(placeNow(), (Place{storyChapter, 29}));
        return leant;
    };
    const engine::Vec2 middle = engine::Screen::instance().visibleSize().center();
    const auto arrow = [&](const char* name) { return [&, name] { down(centerOf(*nodeNamed(name))); }; };
    const auto swipe = [&](float from) {
        return [&, from] { down(middle + engine::Vec2{from, 0}), step(), move(middle); };
    };

    open({.chapter = storyChapter, .page = 29});
    play("wait 2");
    // Page 30's alone, as after a press forward: each lean below begins with one neighbour held.
    engine::keepOnlySceneAhead(engine::sceneAheadPath());
    const int of30 = picturesAheadOnceDecoded().decoded;
    const Lean back = lean(arrow("leftButton"));
    const Lean forward = lean(arrow("rightButton"));
    EXPECT_FALSE(back.letGo.empty()) << "page 30's";
    EXPECT_FALSE(forward.letGo.empty()) << "page 28's";
    EXPECT_NE(back.letGo, forward.letGo);
    EXPECT_EQ(forward.held, of30);
    EXPECT_EQ(lean(swipe(-300)), back);
    EXPECT_EQ(lean(swipe(300)), forward);
    EXPECT_EQ(lean(arrow("rightButton")), (Lean{.letGo = {}, .held = of30})) << "the page held already";
}

// The last page has no page after it, so the page before is held, as the first turn of a read backwards needs.
TEST_F(Book, TheLastPageHoldsThePageBeforeItAhead) {
    open({.chapter = moreChapter, .page = 6});
    ASSERT_TRUE(QORManager::sharedQORManager()->bookModel->isOnLastPage());
    EXPECT_GT(picturesAheadOnceDecoded().decoded, 0);
}

// A text page's text and dialogs, in the reader's language, are made into textures at rest with its other pictures,
// so that its turn decodes and uploads nothing; a language changed at rest is the one that the turn shows, made
// ahead once the page after is named again, as the menu's closing does.
TEST_F(Book, ATextPagesTextIsMadeAtRestInTheLanguageThatItsTurnShows) {
    using engine::PictureDecoder;
    using engine::Texture;
    using engine::TexturesAhead;
    using engine::files::fullPath;
    const auto textsOf30 = [](std::string_view language) {
        return std::vector<std::string>{
            fullPath(fmt::format("Texts/ipad/greyfallow/text_greyfallow_ipad_p30_{}.png", language)),
            fullPath(fmt::format("Texts/ipad/greyfallow/dialog_1_greyfallow_ipad_p30_{}.png", language))};
    };
    const auto rest = [&] {
        play("await rest");
        picturesAheadOnceDecoded();
        play("wait 2");
    };
    std::vector<std::string> forgotten;
    const engine::Subscription forgetting =
        PictureDecoder::instance().forgotten.subscribe([&](std::string_view path) { forgotten.emplace_back(path); });
    // The pictures that the turn takes, and those among them that were not made ahead.
    struct Turn {
        std::size_t decoded = 0;
        std::vector<std::string> taken, notMadeAhead;
    };
    const auto turnTo30 = [&] {
        Turn turn;
        {
            const engine::Subscription taking =
                PictureDecoder::instance().taken.subscribe([&](std::string_view path, bool) {
                    turn.taken.emplace_back(path);
                    // A texture made ahead exists as it is taken; one made now comes after.
                    if (!Texture::isHeld(path))
                        turn.notMadeAhead.emplace_back(path);
                });
            const std::size_t before = engine::Image::decodings();
            play("press rightButton; await page");
            EXPECT_EQ(placeNow(), (Place{storyChapter, 30}));
            turn.decoded = engine::Image::decodings() - before;
        }
        play("await rest; press leftButton; await page");
        return turn;
    };

    struct Case {
        const char* language;
        bool namedAgain;
        int decodedByTheTurn;
    };
    open({.chapter = storyChapter, .page = 29});
    for (const Case& language : {Case{"en", false, 0}, Case{"es", true, 0}, Case{"en", false, 2}}) {
        SCOPED_TRACE(language.language);
        rest();
        QORManager::sharedQORManager()->changeLanguage(language.language);
        if (language.namedAgain)
            QORManager::sharedQORManager()->decodeNextPageAhead();
        rest();
        forgotten.clear();
        for (const std::string& text : textsOf30(language.language))
            EXPECT_EQ(TexturesAhead::holds(text), language.decodedByTheTurn == 0) << text;
        const Turn turn = turnTo30();
        EXPECT_EQ(turn.decoded, static_cast<std::size_t>(language.decodedByTheTurn));
        if (language.decodedByTheTurn == 0)
            EXPECT_THAT(turn.notMadeAhead, testing::IsEmpty());
        else
            EXPECT_THAT(turn.notMadeAhead, testing::UnorderedElementsAreArray(textsOf30(language.language)));
        for (const std::string& text : textsOf30(language.language))
            EXPECT_THAT(turn.taken, testing::Contains(text));
        const std::string other = language.language == std::string_view("en") ? "es" : "en";
        for (const std::string& text : textsOf30(other))
            EXPECT_THAT(turn.taken, testing::Not(testing::Contains(text)));
    }
    // The last case's turn forgot the texts made ahead in the language before, and took none of them.
    for (const std::string& text : textsOf30("es"))
        EXPECT_THAT(forgotten, testing::Contains(text));
}
