/*
 * Drives the pages of the book's last chapter that depend on downloads or lead out of the book: an
 * ad page, a page of promotional links with a campaign page laid over it, and a page with a
 * parental gate and a spinner. Where a download matters, a test first puts answers on a loopback
 * server, then opens the book with that server's address and a temporary data folder, and waits
 * for the network before it looks at nodes or taps. Scripted touches go in through play, and the
 * outcome is read from the trace, the node tree and the files left in the folder. Tests without a
 * server or a stored file check what remains when nothing can be loaded.
 */
#include "Core/QORManager.h"
#include "Online/QORAdPage.h"
#include "Online/QORInAppCampaignManager.h"
#include "Online/QORParentalControl.h"
#include "Online/QORSpinner.h"
#include "files/PropertyList.h"
#include "scene/Sprite.h"
#include "support/Book.h"
#include "support/FinishBackgroundWork.h"
#include "support/LoopbackServer.h"
#include "support/Pictures.h"
#include "support/TemporaryFolder.h"
#include "ui/Button.h"

#include <fstream>

using namespace testing;

namespace {

// Page numbers within the chapter. They come back in the opened links, so page 3 gives "c=more_3"
// and page 4 "c=more_4"; renumbering a page means changing the expected links too.
constexpr int adPage = 3, promotionPage = 4, gatePage = 5;

/// Any picture of the sample book will do as the downloaded ad.
std::string anAdPicture() {
    std::ifstream file(std::string(BOOK_SAMPLE_DIR) + "/Images/blackSolid.jpg", std::ios::binary);
    // Reads from the first byte to the end of the stream, which the empty iterator stands for. A
    // file that fails to open gives an empty string and no error here.
    return {std::istreambuf_iterator<char>(file), {}};
}

// A new fixture is built for each test, so the answers served and the files stored by one test do
// not reach the next.
class OnlinePages : public Book {
protected:
    // Sets up the chain the download follows: the index names the ad for the book's "book_end"
    // slot, that name leads to the ad's version and links, and then to the picture. The picture's
    // name also carries device and language, so a test on the phone must pass "iphone" or its
    // picture is not found.
    void serveAd(const std::string& device = "ipad") {
        server.serve("remoteAds_inApp/00.ads.json", {R"({"ads": {"duskfolio": {"book_end": "sequel"}}})"});
        server.serve("remoteAds_inApp/sequel/ad_sequel.json",
                     {R"({"version": 1, "linkA": "https://example.org/a", "linkB": "allapps",
                          "linkC": "https://example.org/c", "linkD": "https://example.org/d"})"});
        server.serve("remoteAds_inApp/sequel/ad_sequel_" + device + "_en.jpg", {anAdPicture()});
    }

    /// The downloaded picture, which the ad page adds last.
    engine::Sprite& adPicture() { return dynamic_cast<engine::Sprite&>(*page()->children().back()); }

    /// Nothing in the book shows the campaign page; it is put over the current page as its scene would be.
    QORAdPage* addCampaignPage() {
        // The placeholder "PH" and the close button are in place before the page is added, because
        // adding a node to a running page enters it at once.
        auto* campaign = engine::create<QORAdPage>();
        campaign->addChild(engine::create<engine::Node>());
        campaign->children().back()->setName("PH");
        auto* close = engine::create<engine::Button>();
        close->setName("closeButton");
        close->setSize({100, 100});
        close->setPosition({1000, 1500});
        campaign->addChild(close);
        page()->addChild(campaign, 100);
        return campaign;
    }

    LoopbackServer server;
    TemporaryFolder data;
};

} // namespace

// The four links belong to the quarters of a 1536 by 2048 screen. A tap at 300, 1800 opens linkA,
// 1300, 1800 linkB, 1300, 300 linkC and 300, 300 linkD; the exact centre, 768, 1024, counts as
// linkD's. The value "allapps" is no address but becomes the store's page, without the query the
// others get.
TEST_F(OnlinePages, TheAdPageShowsItsAdOnceItHasComeAndOpensALinkAQuarter) {
    serveAd();
    // The page may enter before or after the ad has come, as the intro and the server take their time.
    open({.chapter = moreChapter, .page = adPage, .dataFolder = data.path(), .contentServer = server.url()});
    play("await network");
    EXPECT_TRUE(std::filesystem::exists(data / "remoteAds/book_end.jpg"));

    // Shown again, it has the picture once decoded, and each quarter of the screen opens its own link.
    play("read-on; await rest; swipe 200 1000 1300 1000 0.2; await rest; await network; mark");
    EXPECT_EQ(nodeAt("background"), nullptr);
    EXPECT_FLOAT_EQ(adPicture().scale(), 1.6f);
    EXPECT_EQ(adPicture().position(), (engine::Vec2{768, 1024}));
    const std::string query = "?pid=duskfolio_Ad&c=more_3";
    play("tap 300 1800; tap 1300 1800; tap 1300 300; tap 300 300; tap 768 1024");
    EXPECT_THAT(trace, HasInOrder("url https://example.org/a" + query, "url https://example.org/store/all",
                                  "url https://example.org/c" + query, "url https://example.org/d" + query,
                                  "url https://example.org/d" + query));

    // Two fingers open one link, and a swipe none.
    play("mark; down 300 1800 0; down 1300 1800 1; up 1; up 0; wait 0.1");
    EXPECT_THAT(trace, HasTimes("url", 1));
    play("mark; swipe 1300 1000 200 1000 0.2; await rest");
    EXPECT_THAT(trace, Lacks("url"));
    // The swipe is still taken as a page turn, so the ad does not swallow it.
    EXPECT_THAT(trace, Has("page QORSpam"));
}

// The stored ad is read, judged and decoded in the background: while that waits, the placeholder stands and taps open
// nothing; then the ad shows on the same visit.
TEST_F(OnlinePages, TheAdShowsOnceDecodedInTheBackgroundAndThePlaceholderStandsTillThen) {
    serveAd();
    open({.chapter = moreChapter, .page = adPage, .dataFolder = data.path(), .contentServer = server.url()});
    play("await network");
    ASSERT_TRUE(std::filesystem::exists(data / "remoteAds/book_end.jpg"));

    // Held only once the ad is stored, so that what waits is the reading and decoding on the way
    // back to the page. The script then uses a plain wait, since the held work cannot finish
    // before the release.
    HeldBackground held;
    play("read-on; await rest; swipe 200 1000 1300 1000 0.2; await rest; wait 2; mark; tap 300 1800; wait 0.1");
    // The lookup is itself the check that the placeholder still stands.
    node("background");
    EXPECT_THAT(trace, Lacks("url"));

    held.release();
    play("await network; tap 300 1800");
    EXPECT_EQ(nodeAt("background"), nullptr);
    EXPECT_FLOAT_EQ(adPicture().scale(), 1.6f);
    EXPECT_THAT(trace, Has("url https://example.org/a?pid=duskfolio_Ad&c=more_3"));
}

TEST_F(OnlinePages, OnAPhoneTheAdIsThePhonesOneAtItsOwnSize) {
    serveAd("iphone");
    open({.device = phone,
          .chapter = moreChapter,
          .page = adPage,
          .dataFolder = data.path(),
          .contentServer = server.url()});
    play("await network; read-on; await rest; swipe 60 568 580 568 0.2; await rest; await network; mark");
    EXPECT_EQ(nodeAt("background"), nullptr);
    EXPECT_FLOAT_EQ(adPicture().scale(), 1.0f);
    EXPECT_EQ(adPicture().position(), (engine::Vec2{320, 568}));
    // On the 640 by 1136 screen this point is right of 320 and above 568, which makes it linkB's
    // quarter, the store's page.
    play("tap 500 1000");
    EXPECT_THAT(trace, Has("url https://example.org/store/all"));
}

// With neither a server nor a data folder there is no ad to show, so the page must make no request
// and keep its placeholder.
TEST_F(OnlinePages, TheAdPageWithoutAServerOpensNothing) {
    open({.chapter = moreChapter, .page = adPage});
    play("tap 300 1800; tap 1300 300; wait 0.5");
    EXPECT_THAT(trace, Lacks("url"));
    EXPECT_THAT(trace, Lacks("http"));
    node("background");
}

TEST_F(OnlinePages, ThePromotionalAreasOpenTheirLinks) {
    open({.language = "es", .chapter = moreChapter, .page = promotionPage, .settings = {{"language", "es"}}});
    // The first three taps each hit an area; the last two fall outside them all, hence three links
    // from five taps.
    play("tap 420 820; tap 768 820; tap 1116 820; tap 100 1500; tap 768 300");
    EXPECT_THAT(trace, HasInOrder("url https://example.org/store/duskfolio?pid=duskfolio_Ad&c=more_4",
                                  "url https://example.org/go", "url https://example.org/es/sponsorship-es/"));
    EXPECT_THAT(trace, HasTimes("url", 3)) << "outside the areas nothing opens";

    // The boxes are taken as they stand in "bg", which scenes keep at the origin: moved, it moves only the pictures.
    node("bg").setPosition({0, 500});
    // The pictures moved up by 500, so the first one now shows at 820 + 500 = 1320. A tap there
    // opens nothing, while the old point at 820 still does.
    play("mark; tap 420 1320");
    EXPECT_THAT(trace, Lacks("url"));
    play("tap 420 820");
    EXPECT_THAT(trace, Has("url https://example.org/store/*"));
}

TEST_F(OnlinePages, TheGateClosesOnAnyAnswerAndOnlyTheRightOneCounts) {
    open({.chapter = moreChapter, .page = gatePage});
    auto& gate = node<QORParentalControl>("gate");
    int successes = 0;
    gate.onSuccess = [&] { ++successes; };

    // Every wrong number differs from the answer and from the others.
    std::set<std::string> titles;
    // Four buttons giving a set of four titles proves that no two are alike.
    for (const char* name : {"a", "b", "c", "d"})
        titles.insert(node<engine::Button>(std::string("gate/pageHolder/options/") + name).title());
    EXPECT_THAT(titles, SizeIs(4));
    EXPECT_THAT(titles, Contains(std::to_string(gate.answer())));

    play("tap 768 1500; tap 420 600; wait 0.1"); // Inside the panel, on nothing: held back from the page.
    EXPECT_THAT(trace, Lacks("url"));
    node("gate");

    // The button is looked up by its title, so the test does not depend on which of the four holds
    // the answer.
    const auto answer = std::ranges::find_if(gate.find("pageHolder/options")->children(), [&](const auto& button) {
        return dynamic_cast<engine::Button&>(*button).title() == std::to_string(gate.answer());
    });
    play(fmt::format("tap-node gate/pageHolder/options/{}; wait 0.1", (*answer)->name()));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(nodeAt("gate"), nullptr);
    // The same point opened nothing while the gate stood over the page; now the touch reaches the
    // area beneath.
    play("tap 420 600");
    EXPECT_THAT(trace, Has("url https://example.org/store/duskfolio?pid=duskfolio_Ad&c=more_5"));
}

TEST_F(OnlinePages, TheGateClosesOutsideItsPanelAndShrinksOnPhones) {
    open({.device = phone, .chapter = moreChapter, .page = gatePage});
    EXPECT_FLOAT_EQ(node("gate/pageHolder").scale(), 0.56f);
    EXPECT_EQ(node("gate/pageHolder").position(), (engine::Vec2{320, 568}));
    auto& gate = node<QORParentalControl>("gate");
    int successes = 0;
    gate.onSuccess = [&] { ++successes; };
    // A touch beside the panel closes the gate but is not passed on to the page, so no link opens.
    play("tap 320 1100; wait 0.1");
    EXPECT_EQ(nodeAt("gate"), nullptr);
    EXPECT_EQ(successes, 0);
    EXPECT_THAT(trace, Lacks("url"));
}

// As for the promotional areas, the panel's box is taken as it stands in the gate, which scenes keep at the origin.
TEST_F(OnlinePages, TheGateReadsItsPanelAsItStands) {
    open({.chapter = moreChapter, .page = gatePage});
    node("gate").setPosition({600, 0});
    // Although the gate stands 600 further right, 300 still counts as inside the panel and leaves
    // it open, and 1500 counts as outside and closes it.
    play("tap 300 1024; wait 0.1");
    node("gate");
    play("tap 1500 1024; wait 0.1");
    EXPECT_EQ(nodeAt("gate"), nullptr);
}

TEST_F(OnlinePages, TheGatesCloseControlClosesItWithoutSuccess) {
    open({.chapter = moreChapter, .page = gatePage});
    int successes = 0;
    node<QORParentalControl>("gate").onSuccess = [&] { ++successes; };
    play("tap-node gate/pageHolder/close; wait 0.1");
    EXPECT_EQ(nodeAt("gate"), nullptr);
    EXPECT_EQ(successes, 0);
    EXPECT_THAT(trace, Lacks("url"));
}

TEST_F(OnlinePages, TheSpinnerTurnsOnlyWhileItRuns) {
    open({.chapter = moreChapter, .page = gatePage});
    auto& spinner = node<QORSpinner>("spinner");
    const auto frameName = [&] {
        const auto& indicator = dynamic_cast<engine::Sprite&>(*spinner.children().front());
        // The frame's origin in its texture tells one frame of the indicator from another.
        return indicator.frame().rect.origin;
    };
    EXPECT_FALSE(spinner.isRunning());
    // Stopping a spinner that does not run must do no harm, nor must running it twice below.
    spinner.stopSpinner();
    const auto first = frameName();

    spinner.runSpinner();
    spinner.runSpinner();
    play("wait 0.55");
    EXPECT_TRUE(spinner.isRunning());
    EXPECT_NE(frameName(), first);
    const drive::Picture running = picture();

    spinner.stopSpinner();
    spinner.runSpinner();
    // Too short for the indicator to leave its first frame, so a run that resumed where the last
    // one stopped would show here.
    play("wait 0.02");
    EXPECT_EQ(frameName(), first) << "each run starts from the first frame";
    spinner.stopSpinner();
    EXPECT_GT(difference(running, picture()), 0.0);
}

TEST_F(OnlinePages, AnAdThatIsNoPictureLeavesThePlaceholder) {
    serveAd();
    // Takes the place of the good picture under the same path. The length of 17 counts two escaped
    // bytes, 14 characters and the literal's closing null.
    server.serve("remoteAds_inApp/sequel/ad_sequel_ipad_en.jpg", {std::string("\xff\xd8 not a picture", 17)});
    open({.chapter = moreChapter, .page = adPage, .dataFolder = data.path(), .contentServer = server.url()});
    play("await network; read-on; await rest; swipe 200 1000 1300 1000 0.2; await rest; await network; mark; tap 300 "
         "1800");
    node("background");
    EXPECT_THAT(trace, Lacks("url"));
}

// Stored by an earlier build, which judged nothing: refused when its page shows it, it is deleted, so that no later
// start refuses it again. The slot keeps its entry, so that the same ad is not fetched again either.
TEST_F(OnlinePages, AStoredAdThatCannotBeShownIsDeletedOnceRefused) {
    data.put("remoteAds/book_end.jpg", blackPng(8192, 8192));
    data.put("remoteAds/remoteAds.plist",
             engine::formatPropertyList(engine::Dictionary{
                 {"language", "en"}, {"book_end", engine::Dictionary{{"ad name", "sequel"}, {"version", 1}}}}));
    // No server is given, so the stored file is the only ad the page can try.
    open({.chapter = moreChapter, .page = adPage, .dataFolder = data.path()});
    node("background");
    EXPECT_FALSE(std::filesystem::exists(data / "remoteAds/book_end.jpg"));
    EXPECT_TRUE(engine::readPropertyList(data / "remoteAds/remoteAds.plist").contains("book_end"));
}

TEST_F(OnlinePages, TheCampaignPageOpensItsLinkOnceThenGoesOnToTheBook) {
    server.serve("campaigns_inApp/00.campaign_android.json",
                 {R"({"campaign_name": "summer", "version": 1, "active": true, "link": "https://example.org/summer",
                      "excluded_apps": [], "languages": ["en"]})"});
    server.serve("campaigns_inApp/summer/summer_ipad_en.jpg", {anAdPicture()});
    open({.chapter = moreChapter, .page = promotionPage, .dataFolder = data.path(), .contentServer = server.url()});
    // The campaign manager is started by hand, after the book is open, because it needs the book
    // model; its download is then awaited.
    QORInAppCampaignManager::getInstance()->start(QORManager::sharedQORManager()->bookModel);
    play("await network");

    // The first round taps the picture and the second the close button. Each adds a fresh campaign
    // page to the page then current, as the fade has ended the round before.
    for (const bool closes : {false, true}) {
        QORAdPage* campaign = addCampaignPage();
        // Decoded in the background.
        play("await network");
        EXPECT_THAT(campaign->find("PH")->children(), SizeIs(1)) << "the saved picture";

        // Without the mark, the link opened in the first round would fail the second round's check
        // that none was opened.
        play("mark; " + std::string(closes ? "tap 1000 1500" : "tap 400 400; tap 400 400") + "; await rest");
        if (!closes)
            EXPECT_THAT(trace, HasInOrder("url https://example.org/summer", "transition fade 1.5"));
        else {
            EXPECT_THAT(trace, Lacks("url"));
            EXPECT_THAT(trace, Has("transition fade 1.5"));
        }
    }
}

TEST_F(OnlinePages, OnAPhoneTheCampaignIsThePhonesOneAndHangsFromItsPlaceholder) {
    server.serve("campaigns_inApp/00.campaign_android.json",
                 {R"({"campaign_name": "summer", "version": 1, "active": true, "link": "https://example.org/summer",
                      "excluded_apps": [], "languages": ["en"]})"});
    server.serve("campaigns_inApp/summer/summer_iphone_en.jpg", {anAdPicture()});
    open({.device = phone,
          .chapter = moreChapter,
          .page = promotionPage,
          .dataFolder = data.path(),
          .contentServer = server.url()});
    QORInAppCampaignManager::getInstance()->start(QORManager::sharedQORManager()->bookModel);
    play("await network");
    EXPECT_TRUE(QORInAppCampaignManager::getInstance()->canShowCampaign());

    QORAdPage* campaign = addCampaignPage();
    play("await network");
    ASSERT_THAT(campaign->find("PH")->children(), SizeIs(1));
    const auto& picture = *campaign->find("PH")->children().front();
    // Anchored at the middle of its top edge, the picture hangs down from the placeholder.
    EXPECT_EQ(picture.anchor(), (engine::Vec2{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(picture.scale(), 2.0f);
}

// The campaign manager is not started and there is no server, so the placeholder stays empty; the
// close button must still lead on, with a single fade.
TEST_F(OnlinePages, TheCampaignPageWithoutItsPictureStillShowsAndCloses) {
    open({.chapter = moreChapter, .page = promotionPage, .dataFolder = data.path()});
    QORAdPage* campaign = addCampaignPage();
    EXPECT_THAT(campaign->find("PH")->children(), IsEmpty());
    play("mark; tap 1000 1500; await rest");
    EXPECT_THAT(trace, Lacks("url"));
    EXPECT_THAT(trace, HasTimes("transition fade 1.5", 1));
}
