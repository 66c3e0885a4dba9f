/*
 * Feeds the banner, advertisement and campaign stores with malformed, oversized or misdirected
 * answers and checks that they keep their defaults, write nothing they should not and log each
 * refusal. Most tests serve content from a loopback server, start the stores, wait for the
 * background work, and then compare the data folder, the log lines and the requested paths. Others
 * call the shared download functions directly, to pin down the picture bounds, the thread an
 * outcome arrives on and how failed or redirected requests are reported.
 */
#include "Online/QORBannerManager.h"
#include "Online/QORInAppCampaignManager.h"
#include "Online/QORLoggingManager.h"
#include "Online/QOROnline.h"
#include "Online/QOROnlineManager.h"
#include "Online/QORRemoteAdsManager.h"

#include "QOR/Online/OnlineBook.h"
#include "files/PropertyList.h"
#include "support/PictureFiles.h"

#include <fstream>

using namespace testing;

namespace {

/// Every file of the data folder, as paths from it.
std::set<std::string> filesIn(const std::filesystem::path& folder) {
    // Links to folders are not followed, and the set holds names without contents: an added or
    // removed file shows up in a comparison, a rewritten one does not.
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            found.insert(std::filesystem::relative(entry.path(), folder).string());
    return found;
}

/// The managers of the three stores as a start makes them, once their answers are in.
struct StartedStores {
    explicit StartedStores(QORBookModel& book) {
        // An empty callback, as nothing here waits for the banners to complete.
        banners.comparePlistToJsonAsync({});
        ads.start(&book);
        // The campaign manager is a singleton and would otherwise carry its state over from the
        // previous start. The other two are members and new each time.
        QORInAppCampaignManager::destroyInstance();
        QORInAppCampaignManager::getInstance()->start(&book);
        finishBackgroundWork();
    }
    // Members, so that both managers are still alive when the constructor waits for their answers
    // and when the test questions them afterwards.
    QORBannerManager banners;
    QORRemoteAdsManager ads;
};

} // namespace

// Each body stands in for every feed at once: banners, ads, an ad's links and the campaign.
TEST_F(OnlineBook, HostileFeedsChangeNothingAndWriteNothingElsewhere) {
    // The binary body needs its explicit length, since its first byte is zero and would otherwise
    // end the string at once. The 13 bytes are the twelve written ones and the closing zero. The
    // body of 2,097,152 spaces ends in a valid empty object, so its size is what sets it apart.
    const std::vector<std::string> bodies{
        "",
        "null",
        "[]",
        R"("text")",
        std::string(50000, '[') + std::string(50000, ']'),
        std::string(200000, '{'),
        std::string("\0\x01\x02\xff\xfe binary", 13),
        R"({"version": 1e400})",
        std::string(2 << 20, ' ') + "{}", // over the size limit
        R"({"version": 9, "banner_images": [1, 2], "ads": [], "campaign_name": 5, "active": "yes"})",
        R"({"version": 9, "banner_images": {"a": "b", "c": null, "d": {"id": null}}, "ads": {"small": ["x"]}})",
        R"({"ads": {"small": {"slot": {"name": "x"}, "": "x", "language": "x", "a/b": "x"}}})",
        R"({"version": 2, "linkA": 1, "linkB": null, "linkC": [], "linkD": {}})",
        R"({"campaign_name": "..", "version": 1, "active": true, "link": "l", "excluded_apps": [], "languages": ["en"]})",
    };
    // Taken once, before the first body, so a file left behind by one body would fail the
    // comparison for that body and for the later ones too.
    const std::set<std::string> before = filesIn(data.path());
    for (const std::string& body : bodies) {
        // The path with "x" matters for the bodies that name an advertisement "x": should one be
        // accepted, its links file would be found and not answer 404.
        for (const char* feed : {"banners_inApp/banners.json", "remoteAds_inApp/00.ads.json",
                                 "remoteAds_inApp/x/ad_x.json", "campaigns_inApp/00.campaign_android.json"})
            serve(feed, body);
        StartedStores started(book());
        QORBannerManager& banners = started.banners;
        const QORRemoteAdsManager& ads = started.ads;

        // Keeps failure messages short, as some bodies run to megabytes.
        const std::string shown = body.substr(0, 40);
        EXPECT_EQ(banners.nextImage().imageName, "image_default") << shown;
        // These are the slot names the bodies try to introduce, among them an empty one and one
        // with a path separator.
        for (const char* slot : {"slot", "", "language", "a/b"})
            EXPECT_EQ(ads.getImagePathForSlot(slot), "") << shown;
        EXPECT_FALSE(QORInAppCampaignManager::getInstance()->canShowCampaign()) << shown;
        EXPECT_EQ(filesIn(data.path()), before) << shown;
    }
    // The requests of all bodies are gathered here, as nothing in the loop has emptied the record.
    for (const std::string& path : requested())
        EXPECT_THAT(path, EndsWith(".json")) << "no image is asked for";
}

// Judged without decoding: a bomb of a few kilobytes would be gigabytes of pixels, and a stream that runs on past the
// rows minutes of inflating. The tablet takes a side of 4096 and twice its design area of pixels.
TEST_F(OnlineBook, APictureLargerThanTheDeviceTakesOrRunningOnIsRefusedAndNotKept) {
    struct Case {
        std::string picture;
        std::string refusal; ///< Empty for one that is kept.
    };
    std::vector<Case> cases;
    // The rows sit on both sides of each bound. 4096 x 1536 and 2048 x 3072 are both exactly
    // 6,291,456 pixels and are kept, while 2049 x 3073 makes 6,296,577 and is refused for its
    // area. 4097 x 16 has few pixels and is refused for its side alone.
    for (const auto& [width, height, kept] : std::initializer_list<std::tuple<int, int, bool>>{
             {8192, 8192, false},
             {4097, 16, false},
             {16, 4097, false},
             {2049, 3073, false},
             {4096, 1536, true},
             {1536, 2048, true},
             {2048, 3072, true},
         })
        cases.push_back({blackPicture(width, height),
                         kept ? "" : fmt::format("{} x {} is more than the tablet takes", width, height)});
    // 10 x 10 pixels over 16 MB of data, which would inflate to 15 GB: within the size limit of a download.
    cases.push_back({pictures::runningOn(blackPicture(10, 10), std::uint64_t{15} << 30),
                     "its data runs far past what 10 x 10 takes"});
    // Within what its rows may take.
    cases.push_back({pictures::runningOn(blackPicture(400, 300), 16 << 20), ""});
    // The key of the entry also ends its source address, so "big" is fetched from img/big. Doubled
    // braces come out as single ones in the JSON.
    const auto banner = [&](const char* name, const char* file) {
        return fmt::format(R"("{0}": {{"id": "x", "for_android": true, "link": "l", "source": "{1}img/{0}",
                              "file_name": "{2}"}})",
                           name, server.url(), file);
    };
    // This banner fits in every round. It shows that refusing "big" does not cost the list its
    // other entries.
    serve("img/small", blackPicture(1, 1));
    serve("remoteAds_inApp/00.ads.json", R"({"ads": {"small": {"slot": "ad"}}})");
    serve("remoteAds_inApp/ad/ad_ad.json", R"({"version": 1, "linkA": "a", "linkB": "b", "linkC": "c", "linkD": "d"})");
    int version = 0;
    for (const auto& [picture, refusal] : cases) {
        const bool kept = refusal.empty();
        // The same picture goes to all three stores, so that one row checks that they judge alike.
        for (const char* path : {"img/big", "remoteAds_inApp/ad/ad_ad_ipad_en.jpg", "campaigns_inApp/c/c_ipad_en.jpg"})
            serve(path, picture);
        // Newer each time, so that each is fetched again.
        ++version;
        serve("banners_inApp/banners.json", fmt::format(R"({{"version": {}, "banner_images": {{{}, {}}}}})", version,
                                                        banner("big", "b.jpg"), banner("small", "s.jpg")));
        serve("campaigns_inApp/00.campaign_android.json",
              fmt::format(R"({{"campaign_name": "c", "version": {}, "active": true, "link": "l", "excluded_apps": [],
                               "languages": ["en"]}})",
                          version));
        // The advertisement's version stays at 1, unlike the other two, so its stored record has
        // to go for the picture to be fetched again.
        std::filesystem::remove(data / "remoteAds/remoteAds.plist");

        // Counts the calls: a refused banner must neither hold back the completion nor cause a
        // second one.
        int completions = 0;
        QORBannerManager banners;
        banners.comparePlistToJsonAsync([&] { ++completions; });
        QORRemoteAdsManager ads;
        ads.start(&book());
        QORInAppCampaignManager::destroyInstance();
        QORInAppCampaignManager::getInstance()->start(&book());
        // The callbacks refer to `completions` and the managers are local to this round, so the
        // work has to end before the round does.
        finishBackgroundWork();

        const std::string& shown = refusal;
        EXPECT_EQ(hasFile("banners/b.jpg"), kept) << shown;
        EXPECT_EQ(hasFile("remoteAds/slot.jpg"), kept) << shown;
        EXPECT_EQ(hasFile("campaign/campaign_image.jpg"), kept) << shown;
        EXPECT_EQ(QORInAppCampaignManager::getInstance()->canShowCampaign(), kept) << shown;
        // The banner is left out as broken, so that the other is cached and not fetched at every start.
        EXPECT_EQ(completions, 1) << shown;
        // The cached list is read from disk, since that is what the next start would compare the
        // feed with.
        const engine::Value cached = engine::readPropertyList(data / "banners.plist");
        EXPECT_EQ(cached["banner_images"].contains("big"), kept) << shown;
        EXPECT_TRUE(cached["banner_images"].contains("small")) << shown;
        EXPECT_EQ(engine::readPropertyList(data / "remoteAds/remoteAds.plist").contains("slot"), kept) << shown;

        // Other log lines are expected as well, so the refusals are picked out first. A kept
        // picture must leave none.
        std::vector<std::string> refused;
        std::ranges::copy_if(lines.take(), std::back_inserter(refused),
                             [](const std::string& line) { return line.starts_with("log Refused"); });
        std::vector<std::string> expected;
        // The log names a banner by its key, an advertisement by its slot and a campaign by its
        // name. The three may come in any order.
        if (!kept)
            for (const char* name : {"big", "ad for slot", "c"})
                expected.push_back(fmt::format("log Refused the picture {}: {}", name, refusal));
        EXPECT_THAT(refused, UnorderedElementsAreArray(expected));

        // Clears the pictures of a kept row before the next one. The row of 2048 x 3072 is kept
        // and the one after it is refused, which would otherwise still find the old files.
        for (const char* name : {"banners/b.jpg", "remoteAds/slot.jpg", "campaign/campaign_image.jpg"})
            std::filesystem::remove(data / name);
    }
}

// The phone's bound, as the book-makers are told it: a side of 2272 and 1,454,080 pixels.
TEST(PictureBound, ThePhoneTakesLessThanTheTablet) {
    struct Case {
        int width, height;
        bool onPhone, onTablet;
    };
    // 1280 x 1136 is exactly 1,454,080 pixels and fits the phone; one more column makes 1,455,216
    // and does not. 2273 x 16 has only 36,368 pixels but a side one too long. The tablet takes all
    // five.
    for (const auto& [width, height, onPhone, onTablet] : std::vector<Case>{
             {2272, 16, true, true},
             {2273, 16, false, true},
             {1280, 1136, true, true},
             {1281, 1136, false, true},
             {640, 1136, true, true},
         }) {
        EXPECT_EQ(QOROnline::fitsTheDevice({width, height}, "iphone"), onPhone) << width << " x " << height;
        EXPECT_EQ(QOROnline::fitsTheDevice({width, height}, "ipad"), onTablet) << width << " x " << height;
    }
}

// Whatever judging a download costs, the book goes on meanwhile: the outcome comes later, on the main thread.
TEST_F(OnlineBook, ADownloadIsJudgedInTheBackgroundAndHeardOnTheMainThread) {
    struct Case {
        std::string bytes;
        bool isPicture, isShowable;
    };
    // The two answers are independent. Text that is no picture still counts as showable, because
    // showable means not refused for its size, and the 8192 x 8192 picture is a picture all the
    // same.
    const std::vector<Case> cases{
        {blackPicture(10, 10), true, true}, {"not a picture", false, true}, {blackPicture(8192, 8192), true, false}};
    std::vector<QOROnline::Judged> heard;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Keeps the background work from running until `release`, so the test can look at the time in
    // between.
    HeldBackground held;
    for (const Case& judged : cases)
        QOROnline::judgeDownload(judged.bytes, "big", [&](QOROnline::Judged outcome) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            heard.push_back(std::move(outcome));
        });
    // Ten rounds of main-thread work while the judging is held: an outcome delivered without
    // waiting for the background would turn up here.
    for (int frame = 0; frame < 10; ++frame)
        engine::runPostedWork();
    EXPECT_THAT(heard, IsEmpty());

    lines.take();
    held.release();
    finishBackgroundWork();
    // Stops the test on a mismatch, as the loop below indexes `heard` by the position of the case.
    // The outcomes are expected in the order of the calls.
    ASSERT_EQ(heard.size(), cases.size());
    for (std::size_t at = 0; at < cases.size(); ++at) {
        // The bytes come back with the verdict, unchanged even for a refused picture.
        EXPECT_EQ(heard[at].bytes, cases[at].bytes) << at;
        EXPECT_EQ(heard[at].isPicture, cases[at].isPicture) << at;
        EXPECT_EQ(heard[at].isShowable, cases[at].isShowable) << at;
    }
    EXPECT_THAT(lines.take(), ElementsAre("log Refused the picture big: 8192 x 8192 is more than the tablet takes"));
}

// An earlier build stored downloads unjudged: what it left is judged again, in the background, before the menu or an
// ad page decodes it.
TEST_F(OnlineBook, APictureStoredUnjudgedIsRefusedWhenShown) {
    std::filesystem::create_directories(data / "banners");
    // Writes straight to the disk, past the download functions, so that no verdict exists for
    // these files yet.
    const auto store = [&](const char* name, const std::string& bytes) {
        std::ofstream(data / name, std::ios::binary) << bytes;
        return data / name;
    };
    const std::string bomb = store("banners/bomb.jpg", blackPicture(8192, 8192));
    store("banners/fits.jpg", blackPicture(1536, 2048));
    const std::string noPicture = store("banners/text.jpg", "not a picture");
    const std::string runningOn = store("banners/runningOn.png", pictures::runningOn(blackPicture(10, 10), 1 << 30));
    // An empty refusal means nothing stands against the size. It does not promise that the file
    // can be decoded, as the next check shows.
    EXPECT_EQ(QOROnline::refusalOf(file("banners/fits.jpg"), "fits.jpg", "ipad"), "");
    EXPECT_EQ(QOROnline::refusalOf(file("banners/text.jpg"), "text.jpg", "ipad"), "") << "its loader says so";
    // Empties the log, so that the final check counts the lines of the loads alone.
    lines.take();

    // Keeps the subscription of every load until the test ends, so that none is given up while its
    // outcome is pending.
    std::vector<engine::Subscription> loads;
    int shown = 0, notShown = 0;
    const auto load = [&](const std::string& path) {
        loads.push_back(
            QOROnline::loadStored(path, QOROnline::Absent::Quiet,
                                  [&](engine::Ref<engine::Texture> picture) { ++(picture ? shown : notShown); }));
    };
    // Six loads of two files begin before any has finished. They must share one refusal line for
    // each file, though every load still gets its own answer.
    for (int time = 0; time < 3; ++time) {
        load(bomb);
        load(runningOn);
    }
    finishBackgroundWork();
    // Asks for the refused file once more after its verdict is in; this must not log the refusal a
    // second time.
    load(bomb);
    load(noPicture);
    // An absent file is answered with no picture, and `Quiet` keeps it out of the log.
    load(data / "banners/absent.jpg");
    finishBackgroundWork();
    EXPECT_EQ(shown, 0);
    // Six loads from the loop and three after it, each answered exactly once.
    EXPECT_EQ(notShown, 9);
    EXPECT_THAT(lines.take(),
                ElementsAre("log Refused the picture bomb.jpg: 8192 x 8192 is more than the tablet takes",
                            "log Refused the picture runningOn.png: its data runs far past what 10 x 10 takes",
                            HasSubstr("Cannot decode the picture")))
        << "each refusal said once";
}

// As any request that finds no server: the completion comes once, later, on this thread.
TEST_F(OnlineBook, ARequestRefusedBeforeItIsSentFailsLikeAnyOther) {
    Uploads uploads;
    // Three schemes that are not fetched and one address with no scheme at all.
    for (const std::string address :
         {"ftp://127.0.0.1/feed", "file:///etc/passwd", "javascript:alert(1)", "feed.json"}) {
        std::vector<int> statuses;
        QOROnline::get(address, "tag", QOROnline::feed,
                       [&](const engine::http::Response& response) { statuses.push_back(response.status); });
        // The log upload builds its address from this setting, so the same bad address is tried by
        // both ways of sending.
        engine::host().configuration["education-server"] = address;
        QOROnlineManager::getInstance()->sendLogs("{}");
        // Nothing may be reported from inside the call itself, as a caller may not be ready for
        // its callback yet.
        EXPECT_THAT(statuses, IsEmpty()) << address;
        EXPECT_THAT(uploads.outcomes, IsEmpty()) << address;
        finishBackgroundWork();
        // Status 0 stands for a request that got no answer.
        EXPECT_THAT(statuses, ElementsAre(0)) << address;
        EXPECT_THAT(uploads.outcomes, ElementsAre(false)) << address;
        // `uploads` lives through all the addresses while `statuses` is made anew for each, so
        // only the former needs emptying.
        uploads.outcomes.clear();
    }
    EXPECT_THAT(requested(), IsEmpty());
}

// The reader's log goes to the education server and nowhere else, whatever it answers.
TEST_F(OnlineBook, TheLogUploadFollowsNoRedirect) {
    // A second server that would answer the redirected upload, so that following the redirect
    // would leave a trace in its record.
    LoopbackServer elsewhere;
    elsewhere.serve("tracking/track", {});
    engine::host().configuration["education-server"] = server.url();
    Uploads uploads;
    // 307 and 308 ask for the same method and body to be sent again, so following those would pass
    // on the log itself.
    for (const int status : {301, 302, 303, 307, 308}) {
        server.serve("tracking/track",
                     {.status = status, .headers = {{"Location", elsewhere.url() + "tracking/track"}}});
        QOROnlineManager::getInstance()->sendLogs(R"({"seconds":1})");
        finishBackgroundWork();
    }
    // A redirect counts as a failed upload, one outcome for each of the five statuses.
    EXPECT_THAT(uploads.outcomes, ElementsAre(false, false, false, false, false));
    EXPECT_THAT(elsewhere.received(), IsEmpty());
}

// Deleting already refused to follow a link out of the data folder; writing now agrees, so that nothing is written
// where nothing could be deleted. Each store says so once.
TEST_F(OnlineBook, AStoreThatLeadsOutOfTheDataFolderIsNeitherWrittenNorEmptied) {
    const TemporaryFolder elsewhere;
    for (const char* store : {"banners", "remoteAds", "campaign"}) {
        elsewhere.put(std::string(store) + "/old.jpg", "old");
        // The name must be free before the link can be made, so a folder already there is removed
        // first.
        std::filesystem::remove_all(data / store);
        std::filesystem::create_directory_symlink(elsewhere / store, data / store);
    }
    // The cached list has version 1 and the file old.jpg, while the feed below has version 2 and
    // new.jpg alone. An ordinary update would thus both write a file and delete one, and both
    // would go through the link.
    data.put("banners.plist",
             engine::formatPropertyList(engine::Dictionary{
                 {"version", 1},
                 {"banner_images", engine::Dictionary{{"old", engine::Dictionary{{"file_name", "old.jpg"}}}}}}));
    serve("banners_inApp/banners.json",
          fmt::format(R"({{"version": 2, "banner_images": {{"new": {{"id": "x", "for_android": true, "link": "l",
                           "source": "{}img/new", "file_name": "new.jpg"}}}}}})",
                      server.url()));
    serve("img/new", blackPicture(2, 2));
    serve("remoteAds_inApp/00.ads.json", R"({"ads": {"small": {"left": "owl"}}})");
    serve("remoteAds_inApp/owl/ad_owl.json",
          R"({"version": 1, "linkA": "a", "linkB": "b", "linkC": "c", "linkD": "d"})");
    serve("remoteAds_inApp/owl/ad_owl_ipad_en.jpg", blackPicture(2, 2));
    serve("campaigns_inApp/00.campaign_android.json",
          R"({"campaign_name": "summer", "version": 1, "active": true, "link": "l", "excluded_apps": [],
              "languages": ["en"]})");
    serve("campaigns_inApp/summer/summer_ipad_en.jpg", blackPicture(2, 2));
    lines.take();

    const StartedStores started(book());

    // Exactly the three old files remain: nothing was added behind the links and nothing was
    // deleted there.
    EXPECT_EQ(filesIn(elsewhere.path()),
              (std::set<std::string>{"banners/old.jpg", "campaign/old.jpg", "remoteAds/old.jpg"}));
    // Other lines may be logged too, so these three need only be among them.
    EXPECT_THAT(lines.take(), IsSupersetOf({"log " + data / "banners/ leads outside the data folder: nothing is "
                                                            "stored there",
                                            "log " + data / "remoteAds/ leads outside the data folder: nothing is "
                                                            "stored there",
                                            "log " + data / "campaign/ leads outside the data folder: nothing is "
                                                            "stored there"}));
    // The list on disk keeps its old version, so it does not claim pictures that were never
    // stored.
    EXPECT_EQ(engine::readPropertyList(data / "banners.plist")["version"].asInt(), 1);
    EXPECT_FALSE(QORInAppCampaignManager::getInstance()->canShowCampaign());
    for (const std::string& path : requested())
        EXPECT_THAT(path, EndsWith(".json")) << "nothing is fetched that could not be kept";
}
