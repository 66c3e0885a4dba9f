/*
 * Drives the book's menu through scripted touches and checks what it does to the page beneath, the
 * reading position, the language, the music, the banners and the mails. Tests start the book at a
 * page, open the menu through the fixture's helper, act on its panel and then compare two sources:
 * the nodes and singletons as they stand, and the trace of what the book did since the last
 * "mark". The waits in the scripts are part of the checks, since opening, scrolling, fading and
 * closing take time and the numbers are chosen around them. Where a test needs another menu, page
 * or banner feed, it builds one in a temporary folder or serves it from a loopback server before
 * the book starts.
 */
#include "Core/QORAudioManager.h"
#include "Core/QORManager.h"
#include "Menu/QORMenu.h"
#include "Online/QORBannerManager.h"
#include "Online/QORBannerModel.h"
#include "Utils/QORMask.h"
#include "files/FileSystem.h"
#include "files/PropertyList.h"
#include "files/Settings.h"
#include "particles/ParticleSystem.h"
#include "physics/PhysicsWorld.h"
#include "render/PictureDecoder.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "scene/Screen.h"
#include "support/Book.h"
#include "support/FinishBackgroundWork.h"
#include "support/LoopbackServer.h"
#include "support/Pictures.h"
#include "support/SceneFile.h"
#include "support/TemporaryFolder.h"
#include "ui/Text.h"

#include <sys/resource.h>

#include <fstream>
#include <ranges>
#include <set>

using namespace engine;

namespace {

// Shared ground for the menu tests: short ways to the singletons and to nodes of the menu's panel,
// and the open and close steps with the waits they need.
class BookMenu : public Book {
protected:
    // These accessors ask the singletons anew on each call, so a test may use them before and
    // after a page change without keeping a pointer of its own.
    static QORMenu& menu() { return *QORMenuScene::sharedQORMenuScene(); }
    static QORManager& manager() { return *QORManager::sharedQORManager(); }
    static QORAudioManager& audio() { return *manager().audioManager; }
    // Looks a node up by name below "pageHolder". The result is dereferenced at once and a failed
    // find gives null, so the name must exist in the menu's layout. It works on a closed menu too:
    // the panel is there, only not shown open.
    static Node& panel(std::string_view name) { return *manager().menuRoot->require("pageHolder")->find(name); }

    // Allows 1.3 s for the menu to open. The ASSERT leaves only this helper, not the calling test,
    // so a menu that fails to open is reported here and the caller's later checks still run.
    void openMenu() {
        play("press menuButton; wait 1.3");
        ASSERT_TRUE(menu().isOpen());
    }

    void closeMenu() { play("press closeMenuButton; wait 1.5"); }

    // The scroll view is put into its placeholder as the first child, and each child of the strip
    // holds one page's thumbnail.
    static Node& strip() { return *panel("scrollViewPlaceHolderLayout").children().front(); }

    // Pages count from 1 and children from 0: page 33 is child 32. The node returned is the
    // picture inside that child, which is what the tests tap and measure.
    static Node& thumbnail(int page) {
        return *strip().children().at(static_cast<size_t>(page - 1))->children().front();
    }

    /// Every node of the page but the blurred picture laid over it.
    static std::vector<Node*> pageNodes() {
        std::vector<Node*> nodes;
        // A std::function, because the lambda has to call itself by name.
        std::function<void(Node*)> gather = [&](Node* node) {
            // Leaving out "blurImage" skips its whole subtree as well; the menu lays that picture
            // over the page, so counting it would spoil the comparison between open and closed.
            if (!node || node->name() == "blurImage")
                return;
            nodes.push_back(node);
            // The stencil is reached through its own accessor, so it gets a visit of its own. It
            // may be null, which the check at the top absorbs.
            if (auto* clipping = dynamic_cast<ClippingNode*>(node))
                gather(clipping->stencil());
            for (Node* child : node->children())
                gather(child);
        };
        gather(page());
        return nodes;
    }

    /// Opens the menu over a page that moves by itself: nothing of the page moves until the menu closes.
    void expectFrozenWhileOpen() {
        // Past the black cover of the first page.
        play("wait 4");
        // Taken before opening, to be compared once the menu has closed. Demanding more than three
        // guards against a page so still that the zero below would prove nothing.
        const int active = activeNodes();
        ASSERT_GT(active, 3);
        openMenu();
        EXPECT_EQ(activeNodes(), 0);
        // Besides the nodes, opening blocks page turns and records in the settings that effects
        // are not playing; closing has to undo both.
        EXPECT_FALSE(manager().canTurnPage);
        EXPECT_FALSE(settings().value("playingFX").asBool());
        Node* blur = page()->find("blurImage");
        ASSERT_NE(blur, nullptr);
        EXPECT_EQ(blur->opacity(), 255);

        // Under the menu and the blurred picture, the page stands still.
        blur->setVisible(false);
        // Both covers are hidden for the comparison, or the picture would show them instead of the
        // page. They come back before closing, so that the menu closes from the state in which it
        // opened.
        manager().menuRoot->setVisible(false);
        const drive::Picture frozen = picture();
        // A long swipe across the page would be an attempt to turn it; while the menu is open it
        // must leave every pixel as it was.
        play("wait 1; swipe 1300 1900 200 1900 0.2; wait 0.5");
        EXPECT_EQ(difference(frozen, picture()), 0);
        blur->setVisible(true);
        manager().menuRoot->setVisible(true);

        // From here the trace holds only what closing causes. With page and language unchanged,
        // that must be neither a page load nor a transition.
        play("mark");
        closeMenu();
        // An equal count before and after shows that closing wakes as many nodes as opening had
        // stopped, without starting ones that stood still before.
        EXPECT_EQ(activeNodes(), active);
        EXPECT_TRUE(menu().isClosed());
        EXPECT_TRUE(manager().canTurnPage);
        EXPECT_TRUE(settings().value("playingFX").asBool());
        EXPECT_EQ(page()->find("blurImage"), nullptr);
        const drive::Picture resumed = picture();
        play("wait 1");
        EXPECT_GT(difference(resumed, picture()), 0);
        EXPECT_THAT(trace, Lacks("page"));
        EXPECT_THAT(trace, Lacks("transition"));

        // The closed panel's arrows have no strip to work on.
        const int chapter = manager().bookModel->getCurrentChapter();
        play("press chapterRightButton; press chapterLeftButton; wait 0.5");
        EXPECT_EQ(manager().bookModel->getCurrentChapter(), chapter);
    }

    // Counts over the nodes gathered afresh at each call, so nodes that the page adds or drops in
    // the meantime are taken into account.
    static int activeNodes() {
        return static_cast<int>(std::ranges::count_if(pageNodes(), [](Node* node) { return node->isActive(); }));
    }
};

// Runs the same test on a tablet and on a phone, whose layouts and page numbers may differ; tests
// therefore take widths from the visible size and page numbers from storyPage.
class BookMenuOn : public BookMenu, public testing::WithParamInterface<standin::DeviceClass> {};

/// The sample book with a menu that shows the music by its two labels, with or without a marker on the chosen one.
class LabelledMusicMenu : public BookMenu {
protected:
    // Mirrors the sample book and replaces its tablet menu with a small one built here, then opens
    // page 3 with the menu up. The marker decides which of two ways the menu has to show the
    // choice: by a sprite or by text colours.
    void openWithMenu(bool marker) {
        assets.mirror(BOOK_SAMPLE_DIR);
        // A label without text whose only use is its colour: the menu reads the selected and
        // unselected colours from such nodes.
        const auto coloured = [](std::string name, format::Rgb color) {
            SceneFile carrier(std::move(name));
            carrier.label("");
            carrier.stored.color = std::make_unique<format::Rgb>(color);
            return carrier;
        };
        SceneFile holder("pageHolder");
        holder.at({0, -600})
            .sized({1536, 600})
            .add(SceneFile("closeMenuButton").at({1400, 500}).sized({100, 100}))
            .add(SceneFile("scrollViewPlaceHolderLayout").at({0, 100}).sized({1536, 150}))
            .add(SceneFile("musicLabel").label("").at({100, 400}))
            .add(SceneFile("musicOnLabel").label("On").at({300, 400}))
            .add(SceneFile("musicOffLabel").label("Off").at({400, 400}));
        if (marker)
            holder.add(SceneFile("selectedMenuItemSprite").sprite("Images/paint.png"));
        const std::filesystem::path file = assets / "QOR/ui/menu/menu_ipad.csb";
        // Removed first, so that the scene is written as a new file and not through the entry that
        // the mirror put there.
        std::filesystem::remove(file);
        SceneFile()
            .ofClass("QORMenuStudio")
            .add(holder)
            .add(coloured("selectedMenuItemColorLabel", {10, 20, 30}))
            .add(coloured("unselectedMenuItemColorLabel", {200, 210, 220}))
            .add(SceneFile("spaceBetweenMusicAndToggle").sized({40, 10}))
            .write(file);
        openStory(3, {.assets = assets.path()});
        openMenu();
    }

    // Casting to a reference throws if the node is no text, so a wrong name for a label fails here
    // and not in a later check.
    static Text& label(std::string_view name) { return dynamic_cast<Text&>(panel(name)); }

    /// The two labels stand in a row after the music's, the given space apart.
    static void expectInARow() {
        // The 40 is the width of "spaceBetweenMusicAndToggle". With the music's label at x 100 and
        // w wide, On must begin at 140 + w and Off directly where On ends, at the same height. The
        // 300 and 400 given in the layout must therefore have been replaced.
        const Text& music = label("musicLabel");
        const Text& on = label("musicOnLabel");
        EXPECT_FLOAT_EQ(on.position().x, music.position().x + music.size().width + 40);
        EXPECT_EQ(label("musicOffLabel").position(), (on.position() + Vec2{on.size().width, 0}));
    }

    // A member, so that the mirrored book stays on disk for the whole test after openWithMenu has
    // returned.
    const TemporaryFolder assets;
};

using enum standin::DeviceClass;

} // namespace

TEST_P(BookMenuOn, TheOpenMenuFreezesThePageAndClosingResumesIt) {
    openStory(33, GetParam());
    expectFrozenWhileOpen();
}

TEST_P(BookMenuOn, AThumbnailJumpsToItsPageAfterWhichTheMenuOpensAgain) {
    openStory(33, GetParam());
    const int here = storyPage(33, GetParam());
    openMenu();
    EXPECT_NEAR(centerOf(thumbnail(here)).x, engine::visibleSize().width / 2, 1);

    // A tap selects a page and brings it to the middle; a tap on the selected one goes there.
    const auto goTo = [&](int from, int target) {
        // Walks one neighbour at a time, as each tap scrolls the next thumbnail towards the
        // middle. From 33 to 36 it taps 34, 35 and 36, with 2.1 s for each scroll. The model's
        // current page follows each tap, although the page on show has not changed yet.
        for (int page = from; page != target;) {
            page += target > from ? 1 : -1;
            tap(thumbnail(page));
            play("wait 2.1");
            EXPECT_NEAR(centerOf(thumbnail(page)).x, engine::visibleSize().width / 2, 1);
            EXPECT_EQ(manager().bookModel->getCurrentPage(), page);
        }
        // The mark comes after the walk, so the page load seen below belongs to the second tap on
        // the selected thumbnail. In "page * 2 36" the 2 is the chapter and 36 the page.
        play("mark");
        tap(thumbnail(target));
        play("await page");
        EXPECT_THAT(trace, Has(fmt::format("page * 2 {}", target)));
    };
    goTo(here, storyPage(36, GetParam()));
    EXPECT_THAT(trace, Has("transition turn-forward"));

    // The turn has to finish before the menu button is pressed again.
    play("await rest; wait 1");
    openMenu();
    EXPECT_NEAR(centerOf(thumbnail(storyPage(36, GetParam()))).x, engine::visibleSize().width / 2, 1);
    // Closing and opening once more without a choice must leave the strip usable for the jump
    // back, which walks downwards from 36 to 31.
    closeMenu();
    openMenu();
    goTo(storyPage(36, GetParam()), storyPage(31, GetParam()));
    EXPECT_THAT(trace, Has("transition turn-back"));
}

TEST_P(BookMenuOn, TheChapterArrowsChangeTheStripAndClosingGoesToTheChapter) {
    openStory(33, GetParam());
    openMenu();
    auto& label = dynamic_cast<Text&>(panel("chapterLabel"));
    EXPECT_EQ(label.text(), "Greyfallow");

    play("press chapterRightButton; wait 0.5");
    EXPECT_EQ(label.text(), "Extras");
    // The strip is rebuilt for the new chapter: sixteen thumbnails, with page 1 selected.
    EXPECT_EQ(strip().children().size(), 16);
    EXPECT_EQ(manager().bookModel->getCurrentChapter(), 3);
    EXPECT_EQ(manager().bookModel->getCurrentPage(), 1);
    // Neither solid button shows in chapter 3. In chapter 1 the left one does, together with a
    // disabled left arrow.
    EXPECT_TRUE(panel("rightSolidButton").isVisible() == false && !panel("leftSolidButton").isVisible());

    // One press more than needed: 3 to 2, 2 to 1, and the third has to stay at 1.
    play("press chapterLeftButton; wait 0.3; press chapterLeftButton; wait 0.3; press chapterLeftButton; wait 0.3");
    EXPECT_EQ(label.text(), "The Covers");
    EXPECT_EQ(manager().bookModel->getCurrentChapter(), 1);
    EXPECT_TRUE(panel("leftSolidButton").isVisible());
    EXPECT_FALSE(dynamic_cast<Button&>(panel("chapterLeftButton")).isEnabled());

    // Two presses lead from chapter 1 to 3. Nothing loads until the menu closes; the turn then
    // runs forward, because it is judged from chapter 2, where the reader still is, and not from
    // the chapters leafed through.
    play("press chapterRightButton; wait 0.3; press chapterRightButton; wait 2.1; mark");
    closeMenu();
    EXPECT_THAT(trace, Has("page * 3 1"));
    EXPECT_THAT(trace, Has("transition turn-forward"));
    play("await rest; wait 1");
    openMenu();
    EXPECT_EQ(label.text(), "Extras");
}

TEST_F(BookMenu, AMaskAndThePhysicsOfAPageWaitWhileTheMenuIsOpen) {
    // The sample book, with page 4 replaced by a physics page that holds a mask.
    const TemporaryFolder assets;
    assets.mirror(BOOK_SAMPLE_DIR);
    const std::string scene = "QOR/escenas/ipad/greyfallow/greyfallow_p4_ipad.csb";
    // Stands in for page 4. The "physics" extension data makes the page a PhysicsScene, which the
    // cast below relies on, and the QORMask window gives it a clipping node with a stencil.
    SceneFile("page")
        .ofClass("greyfallow_p3")
        .extensionData("physics")
        .add(SceneFile("window")
                 .ofClass("QORMask")
                 .at({768, 1000})
                 .add(SceneFile("mask").sprite("Images/blackSolid.jpg")))
        .write(assets / "page.csb");
    std::filesystem::remove(assets / scene);
    std::filesystem::rename(assets / "page.csb", assets / scene);
    openStory(3, {.assets = assets.path()});
    // Registered before the turn onto page 4, whose window is of the class that this reader
    // handles.
    registerReaders<QORMaskReader>();
    play("press rightButton; await rest; wait 1");
    ASSERT_EQ(manager().bookModel->getCurrentPage(), 4);
    auto* world = dynamic_cast<PhysicsScene*>(manager().getCurrentScene());
    ASSERT_NE(world, nullptr);
    Node* stencil = node<QORMask>("window").clippingNode->stencil();
    ASSERT_NE(stencil, nullptr);

    openMenu();
    // Physics is stopped through the world's speed, apart from the nodes' own activity, and the
    // stencil is checked for itself because a walk over children alone need not reach it.
    EXPECT_EQ(world->world().speed(), 0);
    EXPECT_FALSE(stencil->isActive());
    closeMenu();
    EXPECT_EQ(world->world().speed(), 1);
    EXPECT_TRUE(stencil->isActive());
}

TEST_F(BookMenu, ParticlesStandStillWhileTheMenuIsOpen) {
    openStory(3);
    expectFrozenWhileOpen();
}

TEST_F(BookMenu, AnotherLanguageReloadsThePageWhenTheMenuCloses) {
    openStory(33);
    openMenu();
    auto& language = dynamic_cast<Text&>(panel("languageLabel"));
    EXPECT_EQ(language.text(), "English");
    // The panel's own texts change at once, but the model keeps "en" until the menu closes: the
    // choice is only pending while the menu is open.
    play("press nextLanguageButton; wait 0.2");
    EXPECT_EQ(language.text(), "Español");
    EXPECT_EQ(dynamic_cast<Text&>(panel("musicLabel")).text(), "Música");
    EXPECT_EQ(manager().bookModel->getLanguage(), "en");
    play("mark");
    closeMenu();
    EXPECT_THAT(trace, Has("transition fade 2"));
    // Same chapter and page, loaded again in the new language, with a fade instead of a turn.
    EXPECT_THAT(trace, Has("page greyfallow_p33 2 33"));
    EXPECT_EQ(settings().value("language").asString(), "es");

    // Round the list and back: nothing to reload.
    play("await rest; wait 1");
    openMenu();
    // Pressing the label moves through the languages like the button does. Two presses lead from
    // Español back to Español, so closing finds no change. The reference taken before the reload
    // is still read here: the menu's label has to outlive the page.
    play("press languageLabel; wait 0.2; press languageLabel; wait 0.2; mark");
    EXPECT_EQ(language.text(), "Español");
    closeMenu();
    play("wait 2");
    EXPECT_THAT(trace, Lacks("transition"));
}

TEST_F(BookMenu, WithAnotherPageAndAnotherLanguageTheReloadedPageIsTheOneShown) {
    openStory(33);
    openMenu();
    play("press nextLanguageButton; wait 0.2");
    for (const int page : {34, 35, 36}) {
        tap(thumbnail(page));
        play("wait 2.1");
    }
    play("mark");
    tap(thumbnail(36));
    play("wait 1.5");
    // One load in all. Turning to page 36 and then reloading it for the language would give two,
    // so both changes must be settled by a single fade.
    EXPECT_THAT(trace, HasTimes("page", 1));
    EXPECT_THAT(trace, Has("page greyfallow_p36 2 36"));
    EXPECT_THAT(trace, Has("transition fade 2"));
    EXPECT_THAT(trace, Lacks("transition turn-forward"));
    EXPECT_EQ(manager().bookModel->getLanguage(), "es");
}

TEST_F(BookMenu, TheMusicDucksWhileOpenAndItsSwitchTogglesIt) {
    openStory(33);
    ASSERT_FALSE(audio().isMusicMuted());
    ASSERT_NEAR(audio().getMusicVolume(), 1, 0.01);
    openMenu();
    EXPECT_NEAR(audio().getMusicVolume(), 0.1, 0.01);
    // The toggle's first child is the sign for "off": transparent while music plays and opaque
    // once it is muted.
    Node& off = *panel("toggleMusicSprite").children().front();
    EXPECT_EQ(off.opacity(), 0);

    play("press toggleMusicSprite; wait 0.2");
    EXPECT_TRUE(audio().isMusicMuted());
    // Muting wins over ducking: the volume reads 0 and not the 0.1 of an open menu. Unmuting below
    // returns to 0.1, because the menu is still open, and only closing brings back 1.
    EXPECT_EQ(audio().getMusicVolume(), 0);
    EXPECT_EQ(off.opacity(), 255);
    EXPECT_EQ(settings().value("music").asBool(), false);

    play("press musicLabel; wait 0.2");
    EXPECT_FALSE(audio().isMusicMuted());
    EXPECT_NEAR(audio().getMusicVolume(), 0.1, 0.01);
    EXPECT_EQ(off.opacity(), 0);
    closeMenu();
    play("wait 0.5");
    EXPECT_NEAR(audio().getMusicVolume(), 1, 0.01);
}

TEST_F(LabelledMusicMenu, AMarkerStandsOnTheChosenLabel) {
    openWithMenu(true);
    expectInARow();
    Node& marker = panel("selectedMenuItemSprite");
    EXPECT_EQ(marker.position(), label("musicOnLabel").position());
    play("press musicOffLabel; wait 0.2");
    EXPECT_TRUE(audio().isMusicMuted());
    EXPECT_EQ(marker.position(), label("musicOffLabel").position());
    // Equal positions put the marker on the label only if both are anchored at the same point.
    EXPECT_EQ(marker.anchor(), label("musicOffLabel").anchor());
}

TEST_F(LabelledMusicMenu, WithoutAMarkerTheChosenLabelTakesTheSelectedColour) {
    openWithMenu(false);
    expectInARow();
    // The colours stored in the two carrier labels, with full alpha.
    const Rgba selected{10, 20, 30, 255};
    const Rgba unselected{200, 210, 220, 255};
    EXPECT_EQ(label("musicOnLabel").textColor(), selected);
    EXPECT_EQ(label("musicOffLabel").textColor(), unselected);
    // The labels switch the music rather than set it: pressing On while it is on mutes it, just as
    // pressing Off does in the test with the marker.
    play("press musicOnLabel; wait 0.2");
    EXPECT_TRUE(audio().isMusicMuted());
    EXPECT_EQ(label("musicOnLabel").textColor(), unselected);
    EXPECT_EQ(label("musicOffLabel").textColor(), selected);
}

TEST_P(BookMenuOn, AFlingOfTheStripDriftsOnAndSpringsBackFromItsEnd) {
    openStory(33, GetParam());
    openMenu();
    auto& view = dynamic_cast<QORScrollView&>(strip());
    const float width = engine::visibleSize().width;
    const float start = view.getInnerContainerPosition().x;
    const float y = centerOf(view).y;
    // The finger covers a quarter of the width in a tenth of a second, fast enough to count as a
    // fling.
    swipe({width * 0.85f, y}, {width * 0.6f, y}, 0.1s);
    const float lifted = view.getInnerContainerPosition().x;
    play("wait 0.3");
    // Measured from where the finger lifted, so the further 5% of the width come from the drift
    // alone. The later check from the start then asks for more than the finger's own 25%.
    EXPECT_LT(view.getInnerContainerPosition().x, lifted - width * 0.05f);
    play("wait 3");
    EXPECT_LT(view.getInnerContainerPosition().x, start - width * 0.25f);
    EXPECT_EQ(view.getHowMuchOutOfBoundary(), Vec2{});

    // Far past the first page, and back.
    for (int i = 0; i < 20 && !view.isOutOfBoundary(); ++i) {
        // Each fling pushes 80% of the width towards the first page. The loop ends as soon as the
        // strip is past its end, and after twenty flings in any case.
        swipe({width * 0.1f, y}, {width * 0.9f, y}, 0.1s);
        play("wait 0.4");
    }
    EXPECT_TRUE(view.isOutOfBoundary());
    play("wait 4");
    // With the first page in the middle, the inner container starts at half the width; the spring
    // has to bring it back there.
    EXPECT_NEAR(view.getInnerContainerPosition().x, width / 2, 1);
}

TEST_F(BookMenu, TheBannerFadesOntoTheNextEveryFourSecondsAndOpensItsLink) {
    openStory(33);
    openMenu();
    Node& banner = panel("bannerImageButton");
    ASSERT_EQ(banner.children().size(), 3);
    // Child 2 is the picture in front and child 1 the one behind it, as the test of the torn
    // banner uses them too.
    Node& front = *banner.children()[2];
    // With the 1.3 s of openMenu the checks fall at about 4.0, 4.8, 5.4 and 8.9 s after the press:
    // full, half faded (100 to 180), full again with the next banner, and fading once more.
    play("wait 2.7");
    EXPECT_EQ(front.opacity(), 255);
    play("wait 0.8");
    EXPECT_NEAR(front.opacity(), 140, 40);
    play("wait 0.6");
    EXPECT_EQ(front.opacity(), 255);
    play("wait 3.5");
    EXPECT_LT(front.opacity(), 200);

    play("mark; press bannerImageButton");
    EXPECT_THAT(trace, Has("url https://example.org/share*"));
    play("press moreAppsLabel");
    EXPECT_THAT(trace, HasTimes("url", 2));

    // Closing leaves the front as it stood.
    closeMenu();
    const int standing = front.opacity();
    // Below 255 proves that the menu closed in the middle of a fade; an unchanged value two
    // seconds later shows that the rotation has stopped.
    EXPECT_LT(standing, 255);
    play("wait 2");
    EXPECT_EQ(front.opacity(), standing);
}

// A picture whose header is whole but not the rest is stored; once it fails to decode, the built-in banner takes its
// place whole, picture and link, and it leaves the stored banners. Bytes that are no picture are not even stored.
TEST_F(BookMenu, ADownloadedBannerThatDoesNotLoadGivesWayToTheBuiltInOneWhole) {
    LoopbackServer server;
    TemporaryFolder data;
    // Builds one feed entry whose id, link, source and file name all derive from the same word, so
    // a link or a size tells which banner is on show.
    const auto entry = [&](const std::string& id) {
        return fmt::format(R"("{0}": {{"id": "{0}", "for_android": true, "link": "https://store.example/{0}",
                              "source": "{1}img/{0}", "file_name": "{0}.jpg"}})",
                           id, server.url());
    };
    server.serve("banners_inApp/banners.json",
                 {.body = fmt::format(R"({{"version": 2, "banner_images": {{{}, {}, {}}}}})", entry("good"),
                                      entry("junk"), entry("torn"))});
    std::ifstream jpeg(BOOK_SAMPLE_DIR "/Menu/Miniaturas/mini_greyfallow_p33_ipad.jpg", std::ios::binary);
    server.serve("img/good", {.body = std::string(std::istreambuf_iterator<char>(jpeg), {})});
    server.serve("img/junk", {.body = "not a picture"});
    const std::string whole = blackPng(64, 64, true);
    // Half of the file keeps the header but not all of the picture data, so its damage shows only
    // on decoding.
    server.serve("img/torn", {.body = whole.substr(0, whole.size() / 2)});
    start({.chapter = storyChapter, .page = 33, .dataFolder = data.path(), .contentServer = server.url()});
    // The banners are in before the first page, and with it the menu, is built; their pictures then decode.
    play("await network; await rest; await network");

    Node& banner = panel("bannerImageButton");
    auto& back = dynamic_cast<Sprite&>(*banner.children()[1]);
    auto& front = dynamic_cast<Sprite&>(*banner.children()[2]);
    const Size builtIn{520, 260};
    // The sizes tell the pictures apart: 288 by 384 is the good thumbnail, 520 by 260 the built-in
    // banner. The latter already waits behind, in the place of the torn one.
    EXPECT_EQ(front.size(), (Size{288, 384}));
    EXPECT_EQ(back.size(), builtIn);
    EXPECT_THAT(readPropertyList(data / "banners.plist")["banner_images"].asDictionary(),
                testing::ElementsAre(testing::Key("good")));
    EXPECT_FALSE(std::filesystem::exists(data / "banners/torn.jpg"));
    EXPECT_FALSE(std::filesystem::exists(data / "banners/junk.jpg"));

    openMenu();
    play("wait 4.1");
    EXPECT_EQ(front.size(), builtIn);
    play("mark; press bannerImageButton");
    // The link has to change together with the picture: the torn banner's own store link must not
    // open under the built-in picture.
    EXPECT_THAT(trace, Has("url https://example.org/share*"));
    // The rotation goes on without it.
    play("wait 4");
    EXPECT_EQ(front.size(), (Size{288, 384}));
}

// Stored banners are read, judged and decoded in the background. While that waits, the built-in banner stands in,
// picture and link, and nothing fades onto a picture that is not there; then the stored ones come in turn.
TEST_F(BookMenu, StoredBannersComeInOnceDecodedInTheBackgroundAndTheBuiltInOneStandsInTillThen) {
    TemporaryFolder data;
    std::filesystem::create_directories(data / "banners");
    std::ifstream jpeg(BOOK_SAMPLE_DIR "/Menu/Miniaturas/mini_greyfallow_p33_ipad.jpg", std::ios::binary);
    std::ofstream(data / "banners/a.jpg", std::ios::binary) << jpeg.rdbuf();
    std::ofstream(data / "banners/b.png", std::ios::binary) << blackPng(100, 50);
    const auto entry = [](const std::string& id, const char* file) {
        return Dictionary{{"id", id},
                          {"link", "https://store.example/" + id},
                          {"source", "https://example.org/" + id},
                          {"file_name", file}};
    };
    // Written before the start, so that the book finds these banners as if an earlier run had
    // stored them.
    std::ofstream(data / "banners.plist") << formatPropertyList(Dictionary{
        {"version", 2}, {"banner_images", Dictionary{{"a", entry("a", "a.jpg")}, {"b", entry("b", "b.png")}}}});

    // Holds background work back from before the book starts until release(), so the stored
    // banners cannot be decoded early.
    HeldBackground held;
    start({.chapter = storyChapter, .page = 33, .dataFolder = data.path()});
    play("await rest");
    openMenu();
    auto& front = dynamic_cast<Sprite&>(*panel("bannerImageButton").children()[2]);
    // Nine seconds span two periods of the rotation. The front must still be the built-in picture
    // at full opacity, since there is nothing decoded to fade to.
    play("wait 9");
    EXPECT_EQ(front.size(), (Size{520, 260}));
    EXPECT_EQ(front.opacity(), 255);
    play("mark; press bannerImageButton");
    EXPECT_THAT(trace, Has("url https://example.org/share*"));

    held.release();
    play("await network; wait 1.2; mark; press bannerImageButton");
    EXPECT_EQ(front.size(), (Size{288, 384}));
    EXPECT_THAT(trace, Has("url https://store.example/a*"));
    play("await network; wait 4");
    EXPECT_EQ(front.size(), (Size{100, 50}));
}

// Each banner is a 25 MB texture, within the tablet's bound. The open menu holds the one shown and the next, and the
// rotation does not gather the others until the next page, nor freezes a frame to decode one.
TEST_F(BookMenu, TwelveLargeBannersRotatingForAMinuteHoldTheTexturesOfThreeAtMost) {
    LoopbackServer server;
    server.serve("img/large", {.body = blackPng(4096, 1536)});
    std::string banners;
    // All twelve share one source but have file names of their own, so each is stored and decoded
    // as a separate picture.
    for (int i = 0; i < 12; ++i)
        banners += fmt::format(R"({}"{}":{{"id":"o","for_android":true,"link":"l","source":"{}img/large",
                                 "file_name":"{}.png"}})",
                               i == 0 ? "" : ",", i, server.url(), i);
    server.serve("banners_inApp/banners.json",
                 {.body = fmt::format(R"({{"version":2,"banner_images":{{{}}}}})", banners)});
    start({.chapter = storyChapter, .page = 33, .contentServer = server.url()});
    play("await network; await rest");
    openMenu();

    // No banner is taken from the picture decoder, whose take waits on the main thread for a picture under way:
    // they come from the background instead.
    int takenFromTheDecoder = 0;
    // The subscription is kept in a variable so that it lasts through the minute of rotation. Only
    // paths in the banners' folder count; other pictures may still come from the decoder.
    const auto taking = PictureDecoder::instance().taken.subscribe(
        [&](std::string_view path, bool) { takenFromTheDecoder += path.find("/banners/") != std::string_view::npos; });

    // 4 bytes a pixel: 4 x 4096 x 1536 = 25,165,824 bytes. Starting from a size_t keeps the
    // product in that type.
    constexpr std::size_t bannerBytes = std::size_t{4} * 4096 * 1536;
    // The baseline is taken with the menu already open, so it contains the banners held at that
    // moment; one more is allowed on top of it.
    const std::size_t opened = Texture::usage().bytes;
    auto& front = dynamic_cast<Sprite&>(*panel("bannerImageButton").children()[2]);
    Texture* shown = front.texture();
    int changes = 0;
    std::size_t most = opened;
    for (int second = 0; second < 60; ++second) {
        // Each picture is given the time that it takes to decode in the background, which the clock does not count.
        play("wait 1; await network");
        changes += std::exchange(shown, front.texture()) != shown;
        most = std::max(most, Texture::usage().bytes);
    }
    // At one change every four seconds a minute gives about fifteen, so twelve leaves some room
    // and still takes in the whole list.
    EXPECT_GE(changes, 12) << "every banner came round";
    // The menu as it opened held two of them.
    EXPECT_LE(most, opened + bannerBytes);
    EXPECT_EQ(takenFromTheDecoder, 0);
}

// A feed may name more pictures than the process has descriptors: the book stores its first few only, and can still
// read and write its own files.
TEST_F(BookMenu, AFeedOfFifteenHundredBannersUnderTheDescriptorLimitLeavesTheBookWhole) {
    // Lowers the limit for this test only. The destructor restores it even when an ASSERT returns
    // early, and because the object is declared first it is destroyed last, after the server and
    // the folder.
    struct Limit {
        Limit() {
            getrlimit(RLIMIT_NOFILE, &before);
            rlimit lowered = before;
            // Only the soft limit changes, to 1024 or to the hard limit if that is lower. The hard
            // limit stays, so the old value can be set again without privileges.
            lowered.rlim_cur = std::min<rlim_t>(1024, before.rlim_max);
            setrlimit(RLIMIT_NOFILE, &lowered);
        }
        ~Limit() { setrlimit(RLIMIT_NOFILE, &before); }
        rlimit before{};
    } limit;
    // More than the 1024 descriptors allowed above.
    constexpr int count = 1500;
    LoopbackServer server;
    TemporaryFolder data;
    std::ifstream jpeg(BOOK_SAMPLE_DIR "/Menu/Miniaturas/mini_greyfallow_p33_ipad.jpg", std::ios::binary);
    server.serve("b", {.body = std::string(std::istreambuf_iterator<char>(jpeg), {})});
    std::string banners;
    for (int i = 0; i < count; ++i)
        banners +=
            fmt::format(R"({}"{}":{{"id":"o","for_android":true,"link":"l","source":"{}b","file_name":"{}.jpg"}})",
                        i == 0 ? "" : ",", i, server.url(), i);
    server.serve("banners_inApp/banners.json",
                 {.body = fmt::format(R"({{"version":2,"banner_images":{{{}}}}})", banners)});
    start({.chapter = storyChapter, .page = 33, .dataFolder = data.path(), .contentServer = server.url()});
    play("await network; await rest");
    EXPECT_EQ(pageClass(), "greyfallow_p33");
    openMenu();
    closeMenu();
    // Turning a page makes the book open further files and save its place, which would fail if
    // descriptors had run out.
    play("read-on; await rest; wait 1");
    EXPECT_EQ(placeNow(), (Place{storyChapter, 34}));
    EXPECT_THAT(trace, Lacks("log Cannot*"));
    EXPECT_THAT(trace, Lacks("log can not*"));

    const Value cached = readPropertyList(data / "banners.plist");
    EXPECT_EQ(cached["version"].asInt(), 2);
    // The list and the folder must agree: as many files as entries, both at the maximum, and the
    // log names the rest, 1500 less that maximum.
    EXPECT_EQ(cached["banner_images"].asDictionary().size(), QORBannerManager::maxBanners);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data / "banners"), {}), QORBannerManager::maxBanners);
    EXPECT_THAT(trace, Has(fmt::format("log Left out {} banners of the feed after its first {}",
                                       count - QORBannerManager::maxBanners, QORBannerManager::maxBanners)));
    // The turn to page 34 reached the settings file, so the book could still write.
    EXPECT_EQ(readPropertyList(data / "settings.plist")["currentPage"].asInt(), 34);
}

TEST_F(BookMenu, ShareAndContactOpenTheMailComposerAndTheMenuStaysOpen) {
    openStory(33);
    openMenu();
    play("mark; press shareLabel; press contactLabel; wait 0.1");
    EXPECT_THAT(trace, HasTimes("email", 2));
    EXPECT_THAT(trace, Has("email support@example.org|duskfolio Android tablet"));
    EXPECT_TRUE(menu().isOpen());
}

namespace {

// One language with the subject and the words of the link expected in it.
struct ShareCase {
    const char* language;
    const char* subject;
    const char* linkWords;
};

class ShareMail : public BookMenu, public testing::WithParamInterface<ShareCase> {};

} // namespace

// Subject, opening, store link and picture all come from the book's files, in the device's language; repeated
// shares pick among the openings.
TEST_P(ShareMail, CarriesASubjectAnOpeningTheStoreLinkAndThePicture) {
    openStory(33, Opening{.language = GetParam().language});
    openMenu();
    play("mark; press shareLabel; press shareLabel; press shareLabel; press shareLabel; press shareLabel; wait 0.1");
    const drive::Trace::Texts mails = trace.of("email");
    ASSERT_EQ(mails.size(), 5u);
    std::set<std::string> openings;
    for (const std::string& mail : mails) {
        // A mail is traced as recipient, subject, body and attachment with a bar between them, so
        // four fields also mean that no text contains a bar.
        std::vector<std::string> fields;
        for (const auto field : std::views::split(mail, '|'))
            fields.emplace_back(field.begin(), field.end());
        ASSERT_EQ(fields.size(), 4u) << mail;
        // A shared mail has no recipient; the contact mail does.
        EXPECT_EQ(fields[0], "");
        EXPECT_EQ(fields[1], GetParam().subject);
        // Stops at the question mark, so what follows in the query is left open.
        const std::string link = "<a href=\"https://example.org/store/duskfolio?";
        const std::size_t at = fields[2].find(link);
        ASSERT_NE(at, std::string::npos) << mail;
        // What stands before the link is the opening; more than twenty characters rule out an
        // empty or missing one.
        EXPECT_GT(at, 20u) << mail;
        EXPECT_TRUE(fields[2].ends_with(std::string("\">") + GetParam().linkWords)) << mail;
        // The set keeps different openings only, so a size above one shows that the five mails did
        // not all begin alike.
        openings.insert(fields[2].substr(0, at));
        EXPECT_TRUE(fields[3].ends_with("/Images/socialImage.jpg")) << mail;
        EXPECT_TRUE(std::filesystem::is_regular_file(fields[3])) << mail;
    }
    EXPECT_GT(openings.size(), 1u);
}

// The language also serves as the suffix of each test's name.
INSTANTIATE_TEST_SUITE_P(Book, ShareMail,
                         testing::Values(ShareCase{"en", "A book for reading at dusk", "Get the book"},
                                         ShareCase{"es", "Un libro para leer al anochecer", "Consigue el libro"}),
                         [](const auto& test) { return std::string(test.param.language); });

TEST_F(BookMenu, OnAPhoneTheContactMailNamesThePhone) {
    openStory(33, phone);
    openMenu();
    play("mark; press contactLabel; wait 0.1");
    EXPECT_THAT(trace, Has("email support@example.org|duskfolio Android phone"));
}

TEST_F(BookMenu, OpeningAndClosingAHundredTimesLeavesNodesAndTexturesWhereTheyWere) {
    openStory(33);
    play("wait 4");
    // One round before counting, so that whatever the first opening creates and keeps is part of
    // the baseline.
    openMenu();
    closeMenu();
    // Once the next page's textures, let go by the menu, are made again at rest.
    const auto rest = [&] {
        picturesAheadOnceDecoded();
        play("wait 1");
    };
    rest();
    play("mark");
    // Both counts are taken at rest, here and after the loop; otherwise textures still to be made
    // again would look like a difference. Equal counts after a hundred rounds rule out even one
    // node or texture left behind per round.
    const int nodes = Node::liveCount();
    const int textures = Texture::usage().count;
    for (int i = 0; i < 100; ++i) {
        openMenu();
        closeMenu();
    }
    rest();
    EXPECT_EQ(Node::liveCount(), nodes);
    EXPECT_EQ(Texture::usage().count, textures);
    EXPECT_THAT(trace, Lacks("page"));
}

// Names the two runs after their device instead of by number.
INSTANTIATE_TEST_SUITE_P(Book, BookMenuOn, testing::Values(Tablet, Phone),
                         [](const auto& test) { return test.param == Phone ? "Phone" : "Tablet"; });
