/*
 * Runs the banner manager against a test server and a data folder and checks what it requests,
 * stores, deletes and shows. A start reads banners.plist, fetches the feed, and for a newer
 * version loads the pictures into the banners folder and writes a cache that names them. If a
 * picture fails to come, the cache stands at version 0, so that the next start tries all of them
 * again. Folder, cache and rotation have to agree, and restart() keeps the data folder, so tests
 * can follow them across starts.
 */
#include "Online/QORBannerManager.h"

#include "Core/QORConstants.h"
#include "QOR/Online/OnlineBook.h"
#include "device/Host.h"
#include "files/FileSystem.h"
#include "files/PropertyList.h"
#include "support/Pictures.h"

using namespace testing;
using engine::Array, engine::Dictionary, engine::host;

namespace {

// The doubled braces are single ones in the result, and a bool is printed as true or false, which
// JSON reads as it is.
std::string banner(const std::string& id, const std::string& file, const std::string& source, bool forAndroid = true) {
    return fmt::format(R"({{"id": "{}", "for_android": {}, "link": "https://store.example/{}", "source": "{}",
                          "file_name": "{}"}})",
                       id, forAndroid, id, source, file);
}

// Takes a list of pairs and not a map, so the entries keep the order given; which banners fit
// within the bounds depends on that order.
std::string feed(int version, const std::vector<std::pair<std::string, std::string>>& banners) {
    std::string members;
    for (const auto& [name, entry] : banners)
        members += (members.empty() ? "" : ", ") + fmt::format(R"("{}": {})", name, entry);
    return fmt::format(R"({{"version": {}, "banner_images": {{{}}}}})", version, members);
}

class Banners : public OnlineBook {
protected:
    /// Starts the app over the data folder as it stands, and lets its refresh run to its end.
    void restart() {
        // The new manager reads what the last start left on disk. The callback counts refreshes
        // that ran to their end, also when the feed was no newer; a failed feed or picture adds
        // nothing.
        manager = std::make_unique<QORBannerManager>();
        manager->comparePlistToJsonAsync([this] { ++completions; });
        finishBackgroundWork();
    }

    engine::Value cache() const { return engine::parsePropertyList(file("banners.plist")).value_or(engine::Value()); }

    // Moves the manager's position on by count, so what a later call gives depends on the calls
    // before it.
    std::vector<std::string> rotation(int count) {
        std::vector<std::string> shown;
        shown.reserve(count);
        for (int i = 0; i < count; ++i)
            shown.push_back(manager->nextImage().imageName);
        return shown;
    }

    void serveTwoBanners(int version) {
        // Five entries, of which two are to be stored: mine has the app's own id and gives the
        // store link, ios is marked as not for Android, and escape names a file outside the
        // folder, the cache itself.
        serve("banners_inApp/banners.json",
              feed(version, {{"sequel", banner("sequel", "sequel.jpg", server.url() + "img/sequel")},
                             {"prequel", banner("prequel", "prequel.jpg", server.url() + "img/prequel")},
                             {"mine", banner("small", "mine.jpg", server.url() + "img/mine")},
                             {"ios", banner("other", "ios.jpg", server.url() + "img/ios", false)},
                             {"escape", banner("other", "../banners.plist", server.url() + "img/sequel")}}));
        serve("img/sequel", sequelPicture);
        serve("img/prequel", prequelPicture);
    }

    std::unique_ptr<QORBannerManager> manager;
    int completions = 0;
    // Different shapes, so that the bytes tell which picture a file holds.
    const std::string sequelPicture = blackPicture(3, 1);
    const std::string prequelPicture = blackPicture(1, 3);
    const std::string otherPicture = blackPicture(2, 2);
};

} // namespace

TEST_F(Banners, FirstStartWritesAnEmptyCacheAndShowsTheBuiltInBanner) {
    // With no configuration there is no feed to ask for, so the manager has to live on the
    // built-in banner alone.
    host().configuration.clear();
    restart();
    EXPECT_EQ(cache(), engine::Value(Dictionary{{"version", 0}, {"banner_images", Dictionary{}}}));
    const QORBannerImageModel shown = manager->nextImage();
    EXPECT_THAT(shown, FieldsAre("image_default", "imagen_menu_bannerdefault_ipad.jpg",
                                 "Menu/imagen_menu_bannerdefault_ipad.jpg", "", QORConstants::shareLink));
    EXPECT_EQ(manager->nextImage().imageName, "image_default");
    EXPECT_THAT(requested(), IsEmpty()) << "no server, no request";
    EXPECT_EQ(completions, 0);
}

TEST_F(Banners, ANewerFeedIsStoredThenKeptAcrossRestarts) {
    serveTwoBanners(3);
    restart();
    EXPECT_THAT(requested(), UnorderedElementsAre("/banners_inApp/banners.json", "/img/sequel", "/img/prequel"));
    EXPECT_EQ(file("banners/sequel.jpg"), sequelPicture);
    EXPECT_EQ(file("banners/prequel.jpg"), prequelPicture);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(lines.take(), IsSupersetOf({"log Saved -> sequel", "log Saved -> prequel"}));
    // Comes from the entry with the app's own id, which is not listed as a banner.
    EXPECT_EQ(book().getStoreURL(), "https://store.example/small");

    const engine::Value stored = cache();
    EXPECT_EQ(stored["version"].asInt(), 3);
    EXPECT_THAT(stored["banner_images"].asDictionary(), ElementsAre(Key("prequel"), Key("sequel")));
    EXPECT_EQ(stored["banner_images"]["sequel"], engine::Value(Dictionary{{"id", "sequel"},
                                                                          {"link", "https://store.example/sequel"},
                                                                          {"source", server.url() + "img/sequel"},
                                                                          {"file_name", "sequel.jpg"}}));

    // The same feed again: nothing is fetched but the feed, and the cache is not rewritten.
    const auto written = std::filesystem::last_write_time(data / "banners.plist");
    restart();
    EXPECT_THAT(requested(), ElementsAre("/banners_inApp/banners.json"));
    EXPECT_EQ(std::filesystem::last_write_time(data / "banners.plist"), written);
    EXPECT_EQ(completions, 2);
    // The new manager starts from the first name in the alphabet, which the feed listed second;
    // the rotation below goes on from there and wraps.
    const QORBannerImageModel shown = manager->nextImage();
    EXPECT_EQ(shown.getPath(), data / "banners/prequel.jpg");
    EXPECT_EQ(shown.getLink(), "https://store.example/prequel?pid=small_Menu");
    EXPECT_THAT(rotation(3), ElementsAre("sequel", "prequel", "sequel"));

    // A newer feed without banners for this device deletes the old files.
    serve("banners_inApp/banners.json", feed(4, {{"mine", banner("small", "mine.jpg", "")}}));
    // Version 4 is newer but leaves no banner over, since mine is the app itself; the cache still
    // records the version.
    restart();
    EXPECT_FALSE(hasFile("banners/sequel.jpg"));
    EXPECT_EQ(cache(), engine::Value(Dictionary{{"version", 4}, {"banner_images", Dictionary{}}}));
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(manager->nextImage().imageName, "image_default");
}

TEST_F(Banners, AFailedImageLeavesTheEmptyCacheSoTheNextStartFetchesAllAgain) {
    serveTwoBanners(3);
    // One missing picture is enough: the cache stays at version 0, although sequel has been stored
    // and is shown for the rest of this run.
    serve("img/prequel", "", 404);
    restart();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(cache(), engine::Value(Dictionary{{"version", 0}, {"banner_images", Dictionary{}}}));
    EXPECT_THAT(rotation(3), ElementsAre("sequel", "sequel", "sequel"));

    // Empties the record of requests, so the list below is from the second start alone.
    requested();
    serve("img/prequel", prequelPicture);
    restart();
    EXPECT_THAT(requested(), UnorderedElementsAre("/banners_inApp/banners.json", "/img/sequel", "/img/prequel"));
    EXPECT_EQ(cache()["version"].asInt(), 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(Banners, AFailedFeedChangesNothing) {
    serveTwoBanners(3);
    restart();
    // Each start finds version 3 in the cache, and neither answer may replace it; the one
    // completion is from the good start.
    for (const int status : {404, 500}) {
        serve("banners_inApp/banners.json", "", status);
        restart();
        EXPECT_EQ(cache()["version"].asInt(), 3);
        EXPECT_EQ(manager->getBannersFolder(), data / "banners/");
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(Banners, ADamagedCacheCountsAsNone) {
    for (const std::string& damaged :
         std::vector<std::string>{"<plist><dict><key>version</key><integer>9</integer></dict></plist>",
                                  "not a list at all", std::string("\0\xff", 2)}) {
        // The first list is well formed, but its version 9 is not taken over, as it has no
        // banner_images.
        data.put("banners.plist", damaged);
        restart();
        EXPECT_EQ(cache()["version"].asInt(), 0) << damaged;
    }
    // An entry that is no dictionary, or names a file outside the folder, is not read.
    data.put("banners.plist",
             engine::formatPropertyList(
                 Dictionary{{"version", 2},
                            {"banner_images", Dictionary{{"a", "text"},
                                                         {"b", Dictionary{{"file_name", "../banners.plist"}}},
                                                         {"c", Dictionary{{"file_name", "c.jpg"}, {"link", "L"}}}}}}));
    host().configuration.clear();
    restart();
    EXPECT_THAT(rotation(2), ElementsAre("c", "c"));
}

TEST_F(Banners, FeedsAreReadStrictly) {
    struct Case {
        std::string feed;
        int version;
        std::vector<std::string> banners;
    };
    const std::string good = banner("sequel", "s.jpg", "http://x/s");
    // A refused feed has version 0 and no banners. The string "7" and the number 7.5 are no
    // versions, yet a bad version does not drop a good entry; an entry without a file_name, or
    // with "true" as text, is dropped and the version stays. Text after the object, brackets
    // nested 100000 deep and a byte that is not UTF-8 refuse the whole feed.
    const std::vector<Case> cases{
        {"[1, 2]", 0, {}},
        {"{\"version\": 5}", 0, {}},
        {feed(2, {{"own", banner("small", "o.jpg", "")}, {"off", banner("b", "b.jpg", "", false)}}), 2, {}},
        {R"({"version": "7", "banner_images": {"a": )" + good + "}}", 0, {"a"}},
        {R"({"version": 1, "banner_images": {"a": {"id": "x", "for_android": true, "link": "l", "source": "s"}}})",
         1,
         {}},
        {R"({"version": 7.5, "banner_images": {"a": {"id": 3, "for_android": true}, "b": 4}})", 0, {}},
        {R"({"version": 1, "banner_images": {"a": {"id": "x", "for_android": "true"}}})", 1, {}},
        {feed(1, {{"s", good}}) + "trailing", 0, {}},
        {std::string(100000, '[') + std::string(100000, ']'), 0, {}},
        {std::string("{\"version\": 1, \"banner_images\": {\"\xff\": {}}}"), 0, {}},
    };
    for (const Case& row : cases) {
        // The caller owns the list, and gets one even for a feed that was refused.
        const std::unique_ptr<QORBannerModel> list(QORBannerModel::createBannerFromJson(std::string_view(row.feed)));
        std::vector<std::string> names;
        for (const auto& [name, entry] : list->getImagesContainer())
            names.push_back(name);
        EXPECT_EQ(list->getVersion(), row.version) << row.feed.substr(0, 80);
        EXPECT_EQ(names, row.banners) << row.feed.substr(0, 80);
    }
}

TEST_F(Banners, LinksGetTheMenuSuffixOnceAFeedHasBeenRead) {
    const engine::Value entry = Dictionary{{"file_name", "a.jpg"}, {"link", "https://store.example/a"}};
    QORBannerModel list(1, {{"a", entry}, {"b", Dictionary{{"file_name", "b.jpg"}}}});
    list.setBannersFolder("/f/");
    EXPECT_EQ(list.nextImage().getLink(), "https://store.example/a") << "no feed read yet";

    // Even an empty feed turns the suffix on, and the switch is shared: the list above, built
    // earlier, gets it too.
    delete QORBannerModel::createBannerFromJson("{}");
    list.addDefaultImage();
    list.restartImageIterator();
    std::vector<std::string> links;
    // b has no link and so gives the bare suffix, while the default banner keeps its link as it
    // is.
    while (list.hasNextImage())
        links.push_back(list.nextImage().getLink());
    EXPECT_THAT(links,
                ElementsAre("https://store.example/a?pid=small_Menu", "?pid=small_Menu", QORConstants::shareLink));

    // Written while the position stands on the default banner, which then leaves the list.
    list.restartImageIterator();
    list.nextImage();
    list.nextImage();
    // Two steps have passed a and b. Writing takes the default banner out, so the position must
    // become the end and not stay on a removed entry.
    list.writeToPlist(data / "copy.plist");
    EXPECT_FALSE(list.hasNextImage());
    EXPECT_EQ(list.getImagesAmount(), 2);
    EXPECT_FALSE(engine::readPropertyList(data / "copy.plist")["banner_images"].contains("image_default"));
}

TEST_F(Banners, ABannerNamedLikeTheFeedsTagIsStillAnImage) {
    serve("banners_inApp/banners.json",
          feed(2, {{"JSON POST request", banner("sequel", "sequel.jpg", server.url() + "img/sequel")}}));
    serve("img/sequel", sequelPicture);
    restart();
    EXPECT_EQ(file("banners/sequel.jpg"), sequelPicture);
    EXPECT_EQ(cache()["version"].asInt(), 2);
    EXPECT_EQ(completions, 1);
}

// The feed is text: what follows a NUL is not part of it.
TEST_F(Banners, AFeedEndsAtItsFirstNul) {
    // The length 19 is one NUL and 18 characters, given because a string made from the bare
    // literal would end at the NUL and be empty. Without the NUL such a tail would refuse the
    // feed, as "trailing" does above.
    serve("banners_inApp/banners.json",
          feed(2, {{"sequel", banner("sequel", "sequel.jpg", server.url() + "img/sequel")}}) +
              std::string("\0 and then anything", 19));
    serve("img/sequel", sequelPicture);
    restart();
    EXPECT_EQ(cache()["version"].asInt(), 2);
    EXPECT_THAT(rotation(2), ElementsAre("sequel", "sequel"));
}

// Skipped like a banner that names no plain file, so that the cache of the others is written and a restart asks for
// nothing again. A name beginning with "." would be taken for a draft and deleted by the next start.
TEST_F(Banners, BannersThatCouldNeverBeStoredAreSkippedAsBroken) {
    const std::string good = server.url() + "img/sequel";
    serve("img/sequel", sequelPicture);
    serve("img/other", otherPicture);
    // Two entries pass. A name may have 255 bytes: 251 + 4 passes as longest, 252 + 4 fails as
    // long. ftp, file and relative have no HTTP address; draft and hidden begin with a dot; the
    // last two, sent as JSON escapes, hold characters that the cache's XML cannot carry.
    serve("banners_inApp/banners.json",
          feed(2, {{"sequel", banner("sequel", "sequel.jpg", good)},
                   {"ftp", banner("b", "ftp.jpg", "ftp://127.0.0.1/img/other")},
                   {"file", banner("c", "file.jpg", "file:///etc/hostname")},
                   {"relative", banner("d", "relative.jpg", "img/other")},
                   {"long", banner("e", std::string(252, 'x') + ".jpg", server.url() + "img/other")},
                   {"draft", banner("f", ".draft-banner.jpg", server.url() + "img/other")},
                   {"hidden", banner("g", ".jpg", server.url() + "img/other")},
                   {"longest", banner("h", std::string(251, 'x') + ".jpg", server.url() + "img/other")},
                   {"control", banner("i", "a\\u0001.jpg", server.url() + "img/other")},
                   {"nonCharacter", banner("j", "a\\uFFFE.jpg", server.url() + "img/other")}}));
    restart();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(cache()["version"].asInt(), 2);
    EXPECT_THAT(cache()["banner_images"].asDictionary(), ElementsAre(Key("longest"), Key("sequel")));
    // img/other is asked for once, for longest: the skipped entries cost no request.
    EXPECT_THAT(requested(), UnorderedElementsAre("/banners_inApp/banners.json", "/img/sequel", "/img/other"));
    EXPECT_EQ(file("banners/" + std::string(251, 'x') + ".jpg"), otherPicture);

    restart();
    EXPECT_THAT(requested(), ElementsAre("/banners_inApp/banners.json"));
    EXPECT_THAT(rotation(3), Each(AnyOf("sequel", "longest")));
}

// The pictures come back in any order; the banners kept are the feed's first all the same.
TEST_F(Banners, AFeedStoresItsFirstBannersWithinACountAndABoundOnBytes) {
    // Named against the alphabet, so that the feed's order is not the list's.
    const auto name = [](int i) { return fmt::format("b{:02}", 99 - i); };
    // The names run from b99 down to b60, so the first 32 are b99 to b68. Choosing by the alphabet
    // would keep b67, which must be missing.
    std::vector<std::pair<std::string, std::string>> many;
    for (int i = 0; i < 40; ++i)
        many.emplace_back(name(i), banner("x", name(i) + ".png", server.url() + "img/small"));
    serve("img/small", sequelPicture);
    serve("banners_inApp/banners.json", feed(2, many));
    restart();
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(lines.take(), Contains("log Left out 8 banners of the feed after its first 32"));
    const Dictionary stored = cache()["banner_images"].asDictionary();
    ASSERT_EQ(stored.size(), 32u);
    EXPECT_TRUE(stored.contains(name(0)) && stored.contains(name(31)) && !stored.contains(name(32)));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data / "banners"), {}), 32);
    // The feed and 32 pictures: the eight left out are not fetched.
    EXPECT_EQ(requested().size(), 33u);

    // Each about 14.7 MB: four of them fit in the folder's 64 MB.
    std::vector<std::pair<std::string, std::string>> six;
    for (int i = 0; i < 6; ++i)
        six.emplace_back(name(i), banner("x", name(i) + ".png", server.url() + "img/large"));
    // 1920 x 1920 pixels of 4 bytes are about 14.7 MB; four make 59 and a fifth would make 74.
    serve("img/large", blackPng(1920, 1920, true));
    serve("banners_inApp/banners.json", feed(3, six));
    restart();
    EXPECT_EQ(completions, 2);
    EXPECT_THAT(lines.take(),
                Contains(fmt::format(
                    "log Left out 2 banners of the feed from {} on: the banners folder holds at most 64 MB", name(4))));
    EXPECT_THAT(cache()["banner_images"].asDictionary(),
                UnorderedElementsAre(Key(name(0)), Key(name(1)), Key(name(2)), Key(name(3))));
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data / "banners"))
        bytes += entry.file_size();
    EXPECT_LE(bytes, QORBannerManager::maxFolderBytes);
    // Of the 32 small pictures of version 2, none is left beside these four.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data / "banners"), {}), 4);
}

// Like a picture too large for the device: not stored, and the others' cache is written.
TEST_F(Banners, BytesThatAreNoPictureAreNotStored) {
    serveTwoBanners(3);
    // Unlike a 404, this answer did arrive, so the entry is dropped and the refresh completes.
    serve("img/prequel", "no picture at all");
    restart();
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(cache()["banner_images"].asDictionary(), ElementsAre(Key("sequel")));
    EXPECT_FALSE(hasFile("banners/prequel.jpg"));
}

TEST_F(Banners, ABannerLeftOutLeavesTheRotationTheCacheAndTheFolder) {
    serveTwoBanners(3);
    restart();
    const QORBannerImageModel first = manager->nextImage();
    ASSERT_EQ(first.imageName, "prequel");
    // Removes the file, the cache entry and the place in the rotation together. The version stays
    // 3, so the same feed is not newer and does not bring the banner back.
    manager->leaveOut(first);
    // The built-in banner is in neither the folder nor the cache, so leaving it out changes
    // nothing.
    manager->leaveOut(QORBannerModel::defaultImage());
    EXPECT_FALSE(hasFile("banners/prequel.jpg"));
    EXPECT_THAT(cache()["banner_images"].asDictionary(), ElementsAre(Key("sequel")));
    EXPECT_EQ(cache()["version"].asInt(), 3);
    EXPECT_THAT(rotation(3), Each("sequel"));

    manager->leaveOut(manager->nextImage());
    EXPECT_THAT(rotation(2), Each("image_default"));
    EXPECT_EQ(cache(), engine::Value(Dictionary{{"version", 3}, {"banner_images", Dictionary{}}}));
}

// Strict readers take the cache: what XML cannot hold is written as U+FFFD.
TEST_F(Banners, TheCacheHoldsOnlyWhatXmlAllows) {
    serve("banners_inApp/banners.json",
          R"({"version": 2, "banner_images": {"s\u0001": {"id": "x", "for_android": true, "link": "l\u0001\uFFFE",
              "source": ")" +
              server.url() + R"(img/sequel", "file_name": "s.jpg"}}})");
    serve("img/sequel", sequelPicture);
    restart();
    const std::string written = file("banners.plist");
    EXPECT_EQ(written.find('\x01'), std::string::npos);
    EXPECT_EQ(written.find("\xEF\xBF\xBE"), std::string::npos);
    // Each bad character becomes one U+FFFD, in the key as well as in the link.
    EXPECT_EQ(cache()["banner_images"]["s\uFFFD"]["link"].asString(), "l\uFFFD\uFFFD");
}

namespace {

// Sorted, so it compares with an expected set whatever order the folder gives. A folder that does
// not exist throws and fails the test.
std::set<std::string> filesOf(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace

// One banner that never comes leaves the cache naming nothing: what the others stored must not stay for good, as it
// would with a server that renames its banners at every start.
TEST_F(Banners, TheFolderHoldsNoMoreThanTheLastStartStoredWhenABannerFails) {
    serve("img/sequel", sequelPicture);
    // Each start brings a newer version and three new names, the last with a picture that is not
    // served. Nothing of the start before may remain: after start 2 the folder holds r2a.png and
    // r2b.png, but no r1 file.
    for (int start = 1; start <= 3; ++start) {
        const auto name = [&](char which) { return fmt::format("r{}{}", start, which); };
        serve("banners_inApp/banners.json",
              feed(start + 1, {{name('a'), banner("x", name('a') + ".png", server.url() + "img/sequel")},
                               {name('b'), banner("x", name('b') + ".png", server.url() + "img/sequel")},
                               {name('c'), banner("x", name('c') + ".png", server.url() + "img/missing")}}));
        restart();
        EXPECT_EQ(filesOf(data / "banners"), (std::set<std::string>{name('a') + ".png", name('b') + ".png"}))
            << "start " << start;
        EXPECT_EQ(cache()["version"].asInt(), 0);
    }
}

// Whatever an earlier build cached beyond the bounds, or left unnamed, the folder holds what the cache names within
// them by the end of the next start; even with no server to answer.
TEST_F(Banners, TheFolderHoldsOnlyWhatTheCacheNamesWithinTheBounds) {
    Dictionary images;
    // Forty entries against a limit of 32: c00 to c31 stay, and c32 to c39 lose both entry and
    // file.
    for (int i = 0; i < 40; ++i) {
        const std::string name = fmt::format("c{:02}", i);
        images.emplace(name, Dictionary{{"file_name", name + ".png"}, {"link", "l"}});
        data.put("banners/" + name + ".png", "cached");
    }
    // Dropped on read: a control character, as an earlier build wrote it.
    images.emplace("bad", Dictionary{{"file_name", "badNAME.png"}, {"link", "l"}});
    std::string list = engine::formatPropertyList(Dictionary{{"version", 2}, {"banner_images", images}});
    list.replace(list.find("badNAME"), 7, "bad\x01");
    data.put("banners.plist", list);
    // Three files that the list, as read, does not name: a forgotten one, that of the dropped
    // entry, and one that never had an entry.
    for (const char* leftover : {"stored before a kill.png", "bad\x01.png", "c99.png"})
        data.put(std::string("banners/") + leftover, "left");
    // With no feed to fetch, the tidying has to come from the start itself.
    host().configuration.clear();
    lines.take();
    restart();
    std::set<std::string> expected;
    for (int i = 0; i < 32; ++i)
        expected.insert(fmt::format("c{:02}.png", i));
    EXPECT_EQ(filesOf(data / "banners"), expected);
    EXPECT_EQ(cache()["banner_images"].asDictionary().size(), 32u);
    EXPECT_EQ(cache()["version"].asInt(), 2);
    EXPECT_THAT(lines.take(),
                IsSupersetOf({std::string("log Left out 8 stored banners beyond the bounds of the banners folder"),
                              "log Deleted 3 files of " + data / "banners/" + " that its cache does not name"}));
}
