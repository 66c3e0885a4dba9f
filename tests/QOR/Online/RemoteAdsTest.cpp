#include "Online/QORRemoteAdsManager.h"

#include "QOR/Online/OnlineBook.h"
#include "files/PropertyList.h"
#include "support/Pictures.h"

using namespace testing;
using engine::Dictionary;

namespace {

std::string links(int version, const std::string& name) {
    return fmt::format(R"({{"version": {0}, "linkA": "https://a.example/{1}", "linkB": "allapps",
                          "linkC": "https://c.example/{1}?x=1", "linkD": ""}})",
                       version, name);
}

class RemoteAds : public OnlineBook {
protected:
    RemoteAds() {
        serve("remoteAds_inApp/00.ads.json",
              R"({"ads": {"small": {"left": "owl", "right": "fox"}, "other": {"theirs": "owl"}}})");
        serveAd("owl", 1);
        serveAd("fox", 1);
    }

    void serveAd(const std::string& name, int version) {
        serve(fmt::format("remoteAds_inApp/{0}/ad_{0}.json", name), links(version, name));
        for (const char* language : {"en", "es"})
            serve(fmt::format("remoteAds_inApp/{0}/ad_{0}_ipad_{1}.jpg", name, language),
                  fmt::format("{} {} v{}", name, language, version));
    }

    void restart() {
        manager = std::make_unique<QORRemoteAdsManager>();
        manager->start(&book());
        finishBackgroundWork();
    }

    engine::Value cache() const {
        return engine::parsePropertyList(file("remoteAds/remoteAds.plist")).value_or(engine::Value());
    }

    /// Only the images among the requests since the last call.
    std::vector<std::string> images() {
        std::vector<std::string> paths;
        for (const std::string& path : requested())
            if (path.ends_with(".jpg"))
                paths.push_back(path);
        return paths;
    }

    /// A feed of that many slots, each its own ad with the picture, named against the alphabet so that the feed's
    /// order is not the cache's.
    std::vector<std::string> serveSlots(int count, const std::string& picture) {
        std::vector<std::string> slots;
        std::string members;
        for (int i = 0; i < count; ++i) {
            const std::string slot = fmt::format("s{:02}", 99 - i), ad = fmt::format("ad{}", i);
            slots.push_back(slot);
            members += fmt::format(R"({}"{}": "{}")", i == 0 ? "" : ", ", slot, ad);
            serve(fmt::format("remoteAds_inApp/{0}/ad_{0}.json", ad), links(1, ad));
            serve(fmt::format("remoteAds_inApp/{0}/ad_{0}_ipad_en.jpg", ad), picture);
        }
        serve("remoteAds_inApp/00.ads.json", fmt::format(R"({{"ads": {{"small": {{{}}}}}}})", members));
        return slots;
    }

    /// The files of the folder, and their bytes.
    std::set<std::string> folderFiles(std::uintmax_t* bytes = nullptr) const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data / "remoteAds")) {
            names.insert(entry.path().filename().string());
            if (bytes)
                *bytes += entry.file_size();
        }
        return names;
    }

    std::unique_ptr<QORRemoteAdsManager> manager;
};

} // namespace

TEST_F(RemoteAds, SlotsAreFetchedOnceAndRenewedWhenTheirLinksOrTheLanguageChange) {
    restart();
    EXPECT_THAT(images(), UnorderedElementsAre("/remoteAds_inApp/owl/ad_owl_ipad_en.jpg",
                                               "/remoteAds_inApp/fox/ad_fox_ipad_en.jpg"));
    EXPECT_EQ(file("remoteAds/left.jpg"), "owl en v1");
    EXPECT_EQ(file("remoteAds/right.jpg"), "fox en v1");
    EXPECT_EQ(manager->getImagePathForSlot("left"), data / "remoteAds/left.jpg");
    EXPECT_EQ(manager->getImagePathForSlot("theirs"), "");
    EXPECT_EQ(manager->getLinksForSlotAndTap("theirs", 0), "");
    EXPECT_THAT(lines.take(), IsSupersetOf({"log Saved Ad -> owl for left", "log Saved Ad -> fox for right"}));

    const engine::Value stored = cache();
    EXPECT_EQ(stored["language"].asString(), "en");
    EXPECT_EQ(stored["left"], engine::Value(Dictionary{{"ad name", "owl"},
                                                       {"version", 1},
                                                       {"link a", "https://a.example/owl"},
                                                       {"link b", "allapps"},
                                                       {"link c", "https://c.example/owl?x=1"},
                                                       {"link d", ""},
                                                       {"path", data / "remoteAds/left.jpg"}}))
        << "links of version 1 are taken at the first start too";

    // Unchanged: nothing but the feeds, and the cache is not rewritten.
    const auto written = std::filesystem::last_write_time(data / "remoteAds/remoteAds.plist");
    restart();
    EXPECT_THAT(images(), IsEmpty());
    EXPECT_EQ(std::filesystem::last_write_time(data / "remoteAds/remoteAds.plist"), written);
    const std::string query =
        "?pid=small_Ad&c=" + book().getCurrentChapterName() + "_" + std::to_string(book().getCurrentPage());
    EXPECT_EQ(manager->getLinksForSlotAndTap("left", 0), "https://a.example/owl" + query);
    EXPECT_EQ(manager->getLinksForSlotAndTap("left", 1), "https://store.example/all");
    EXPECT_EQ(manager->getLinksForSlotAndTap("left", 2), "https://c.example/owl?x=1" + query);
    EXPECT_EQ(manager->getLinksForSlotAndTap("left", 3), query);
    EXPECT_EQ(manager->getLinksForSlotAndTap("left", 4), "");

    // Newer links for one ad.
    serveAd("fox", 2);
    restart();
    EXPECT_THAT(images(), ElementsAre("/remoteAds_inApp/fox/ad_fox_ipad_en.jpg"));
    EXPECT_EQ(file("remoteAds/right.jpg"), "fox en v2");
    EXPECT_EQ(cache()["right"]["version"].asInt(), 2);

    // Another language: every slot again.
    book().setLanguage("es");
    restart();
    EXPECT_THAT(images(), UnorderedElementsAre("/remoteAds_inApp/owl/ad_owl_ipad_es.jpg",
                                               "/remoteAds_inApp/fox/ad_fox_ipad_es.jpg"));
    EXPECT_EQ(file("remoteAds/left.jpg"), "owl es v1");
    EXPECT_EQ(cache()["language"].asString(), "es");
}

TEST_F(RemoteAds, AMissingImageFallsBackToEnglishOnce) {
    book().setLanguage("es");
    serve("remoteAds_inApp/owl/ad_owl_ipad_es.jpg", "", 404);
    serve("remoteAds_inApp/fox/ad_fox_ipad_es.jpg", "", 404);
    serve("remoteAds_inApp/fox/ad_fox_ipad_en.jpg", "", 404);
    restart();
    EXPECT_THAT(images(), UnorderedElementsAre(
                              "/remoteAds_inApp/owl/ad_owl_ipad_es.jpg", "/remoteAds_inApp/owl/ad_owl_ipad_en.jpg",
                              "/remoteAds_inApp/fox/ad_fox_ipad_es.jpg", "/remoteAds_inApp/fox/ad_fox_ipad_en.jpg"));
    EXPECT_EQ(file("remoteAds/left.jpg"), "owl en v1");
    EXPECT_FALSE(hasFile("remoteAds/right.jpg"));
    EXPECT_TRUE(cache().contains("left"));
    EXPECT_FALSE(cache().contains("right"));
}

TEST_F(RemoteAds, ASlotWhoseImageFailedIsFetchedAgainAtTheNextStart) {
    serve("remoteAds_inApp/fox/ad_fox_ipad_en.jpg", "", 500);
    restart();
    EXPECT_FALSE(cache().contains("right"));
    images();

    serveAd("fox", 1);
    restart();
    EXPECT_THAT(images(), ElementsAre("/remoteAds_inApp/fox/ad_fox_ipad_en.jpg"));
    EXPECT_EQ(file("remoteAds/right.jpg"), "fox en v1");

    // Failing half way through a change of language: the slot left behind still counts as changed next time.
    book().setLanguage("es");
    serve("remoteAds_inApp/fox/ad_fox_ipad_es.jpg", "", 500);
    restart();
    EXPECT_EQ(file("remoteAds/left.jpg"), "owl es v1");
    EXPECT_EQ(file("remoteAds/right.jpg"), "fox en v1");
    images();
    serveAd("fox", 1);
    restart();
    EXPECT_THAT(images(), Contains("/remoteAds_inApp/fox/ad_fox_ipad_es.jpg"));
    EXPECT_EQ(file("remoteAds/right.jpg"), "fox es v1");
    EXPECT_EQ(cache()["language"].asString(), "es");

    // With no server at all, the cached slots stay usable.
    engine::host().configuration.clear();
    restart();
    EXPECT_THAT(requested(), IsEmpty());
    EXPECT_EQ(manager->getImagePathForSlot("right"), data / "remoteAds/right.jpg");
}

TEST_F(RemoteAds, UnsafeNamesAndDamagedCachesAreSkipped) {
    // Cached: a slot that would set the language, one that is no dictionary, one that leads out of the folder.
    data.put("remoteAds/remoteAds.plist",
             engine::formatPropertyList(
                 Dictionary{{"language", "en"},
                            {"languageX", Dictionary{{"ad name", "owl"}}},
                            {"broken", "text"},
                            {"left", Dictionary{{"ad name", "owl"}, {"version", 1}, {"path", "/etc/passwd"}}}}));
    serve("remoteAds_inApp/00.ads.json",
          // The last slot's picture would have a name too long to store.
          fmt::format(R"({{"ads": {{"small": {{"left": "owl", "../up": "owl", "language": "owl", "odd": "../owl",
                           "num": 3, "spaced": "o w/l", "right": "f%x", ".draft-slot": "owl", "hidden": ".owl",
                           "{}": "owl"}}}}}})",
                      std::string(252, 's')));
    serve("remoteAds_inApp/f%x/ad_f%x.json", links(1, "fx"));
    serve("remoteAds_inApp/f%x/ad_f%x_ipad_en.jpg", "fx");
    restart();
    EXPECT_EQ(manager->getImagePathForSlot("left"), data / "remoteAds/left.jpg");
    EXPECT_EQ(manager->getAdModelForSlot("broken"), nullptr);
    for (const std::string& slot : std::vector<std::string>{"../up", "language", "languageX", "odd", "num", "spaced",
                                                            ".draft-slot", "hidden", std::string(252, 's')})
        EXPECT_EQ(manager->getAdModelForSlot(slot), nullptr) << slot;
    EXPECT_THAT(requested(), Contains("/remoteAds_inApp/f%25x/ad_f%25x_ipad_en.jpg"));
    EXPECT_EQ(file("remoteAds/right.jpg"), "fx");
    EXPECT_EQ(cache()["language"].asString(), "en");
    EXPECT_FALSE(cache().contains("broken"));
}

TEST_F(RemoteAds, SlotsNamedLikeTheRequestTagsAreStillSlots) {
    serve("remoteAds_inApp/00.ads.json",
          R"({"ads": {"small": {"JSON POST request links": "owl", "JSON POST request remote ads": "fox"}}})");
    restart();
    EXPECT_EQ(file("remoteAds/JSON POST request links.jpg"), "owl en v1");
    EXPECT_EQ(file("remoteAds/JSON POST request remote ads.jpg"), "fox en v1");
    EXPECT_EQ(cache()["JSON POST request links"]["ad name"].asString(), "owl");
}

// With no cache, a links feed that lacks a member or has one of another type still brings its ad: a version counts as
// 0 then, a link as empty, and a feed that is no object leaves the links as they are.
TEST_F(RemoteAds, ALinksFeedWithoutAVersionOrALinkStillBringsTheAdWhenNothingIsCached) {
    struct Case {
        std::string feed;
        int version;
        std::vector<std::string> links;
    };
    const std::vector<Case> cases{
        {R"({"linkA": "a", "linkB": "b", "linkC": "c", "linkD": "d"})", 0, {"a", "b", "c", "d"}},
        {R"({"version": "3", "linkA": "a", "linkB": "b", "linkC": "c", "linkD": "d"})", 0, {"a", "b", "c", "d"}},
        {R"({"version": 2.5, "linkA": "a", "linkB": "b", "linkC": "c", "linkD": "d"})", 0, {"a", "b", "c", "d"}},
        {R"({"version": 2, "linkB": "b", "linkC": "c"})", 2, {"", "b", "c", ""}},
        {R"({"version": 2, "linkA": 7, "linkB": null, "linkC": ["c"], "linkD": "d"})", 2, {"", "", "", "d"}},
        {"not a feed", 0, {"", "", "", ""}},
    };
    serve("remoteAds_inApp/00.ads.json", R"({"ads": {"small": {"left": "owl"}}})");
    for (const Case& row : cases) {
        std::filesystem::remove_all(data / "remoteAds");
        serve("remoteAds_inApp/owl/ad_owl.json", row.feed);
        restart();
        EXPECT_THAT(images(), ElementsAre("/remoteAds_inApp/owl/ad_owl_ipad_en.jpg")) << row.feed;
        EXPECT_EQ(file("remoteAds/left.jpg"), "owl en v1") << row.feed;
        const engine::Value entry = cache()["left"];
        EXPECT_EQ(entry["version"].asInt(), row.version) << row.feed;
        EXPECT_EQ((std::vector<std::string>{entry["link a"].asString(), entry["link b"].asString(),
                                            entry["link c"].asString(), entry["link d"].asString()}),
                  row.links)
            << row.feed;
    }
}

// The slot's picture stays until the new ad's has been stored, and so do the links a tap opens.
TEST_F(RemoteAds, ATapOpensTheLinksOfThePictureShownUntilTheNewAdsPictureIsStored) {
    restart();
    serve("remoteAds_inApp/00.ads.json", R"({"ads": {"small": {"left": "fox", "right": "fox"}}})");
    serve("remoteAds_inApp/fox/ad_fox_ipad_en.jpg", "", 500);
    restart();
    EXPECT_EQ(file("remoteAds/left.jpg"), "owl en v1");
    EXPECT_THAT(manager->getLinksForSlotAndTap("left", 0), StartsWith("https://a.example/owl?"));
    EXPECT_THAT(manager->getLinksForSlotAndTap("right", 0), StartsWith("https://a.example/fox?"));

    serveAd("fox", 1);
    restart();
    EXPECT_EQ(file("remoteAds/left.jpg"), "fox en v1");
    EXPECT_THAT(manager->getLinksForSlotAndTap("left", 0), StartsWith("https://a.example/fox?"));
}

// The pictures come back in any order; the slots that keep theirs are the feed's first all the same.
TEST_F(RemoteAds, AFeedStoresItsFirstSlotsWithinACountAndABoundOnBytes) {
    const std::vector<std::string> slots = serveSlots(40, "small picture");
    restart();
    EXPECT_THAT(lines.take(), Contains("log Left out 8 ad slots of the feed after its first 32"));
    const std::vector<std::string> asked = requested();
    EXPECT_EQ(std::ranges::count_if(asked, [](const std::string& path) { return path.ends_with(".jpg"); }), 32);
    EXPECT_EQ(asked.size(), 1u + 32u + 32u) << "the feed, and a links feed and a picture for each slot kept";
    std::set<std::string> expected{"remoteAds.plist"};
    for (int i = 0; i < 32; ++i)
        expected.insert(slots[static_cast<std::size_t>(i)] + ".jpg");
    EXPECT_EQ(folderFiles(), expected);
    EXPECT_EQ(cache().asDictionary().size(), 33u) << "32 slots and the language";
    EXPECT_FALSE(cache().contains(slots[32]));

    // Each about 14.7 MB: four of them fit in the folder's 64 MB.
    std::filesystem::remove_all(data / "remoteAds");
    const std::vector<std::string> large = serveSlots(6, blackPng(1920, 1920, true));
    restart();
    EXPECT_THAT(
        lines.take(),
        Contains(fmt::format(
            "log Left out the pictures of 2 ad slots from {} on: the remoteAds folder holds at most 64 MB", large[4])));
    std::uintmax_t bytes = 0;
    EXPECT_EQ(folderFiles(&bytes), (std::set<std::string>{"remoteAds.plist", large[0] + ".jpg", large[1] + ".jpg",
                                                          large[2] + ".jpg", large[3] + ".jpg"}));
    EXPECT_LE(bytes, QORRemoteAdsManager::maxFolderBytes);
    // Those left out stay so until their ad changes, rather than be fetched and left out at every start.
    EXPECT_EQ(cache()[large[5]]["ad name"].asString(), "ad5");
    requested();
    restart();
    EXPECT_THAT(images(), IsEmpty());
}

// Whatever a killed or failed run stored, or an earlier build cached, the folder holds what the cache names, within
// the bounds, by the end of the next start; even with no server to answer.
TEST_F(RemoteAds, TheFolderHoldsOnlyWhatTheCacheNamesWithinTheBounds) {
    Dictionary cached{{"language", "en"}};
    for (int i = 0; i < 40; ++i)
        cached.emplace(fmt::format("c{:02}", i), Dictionary{{"ad name", "owl"}, {"version", 1}});
    // Dropped on read: a control character, as an earlier build wrote it.
    cached.emplace("badNAME", Dictionary{{"ad name", "owl"}, {"version", 1}});
    std::string list = engine::formatPropertyList(cached);
    list.replace(list.find("badNAME"), 7, "bad\x01");
    data.put("remoteAds/remoteAds.plist", list);
    for (int i = 0; i < 40; ++i)
        data.put(fmt::format("remoteAds/c{:02}.jpg", i), "cached");
    for (const char* leftover : {"stored before a kill.jpg", "bad\x01.jpg", "c99.jpg"})
        data.put(std::string("remoteAds/") + leftover, "left");
    engine::host().configuration.clear();
    restart();
    std::set<std::string> expected{"remoteAds.plist"};
    for (int i = 0; i < 32; ++i)
        expected.insert(fmt::format("c{:02}.jpg", i));
    EXPECT_EQ(folderFiles(), expected);
    const engine::Value stored = cache();
    EXPECT_EQ(stored.asDictionary().size(), 33u);
    EXPECT_TRUE(stored.contains("c31") && !stored.contains("c32"));
    EXPECT_THAT(lines.take(),
                IsSupersetOf({std::string("log Left out 8 stored ad slots beyond the bounds of the remoteAds folder"),
                              "log Deleted 3 files of " + data / "remoteAds/" + " that its cache does not name"}));
    EXPECT_EQ(manager->getImagePathForSlot("c32"), "");
}

// A picture stored by an earlier build and refused when its page shows it.
TEST_F(RemoteAds, APictureLeftOutIsDeletedAndItsAdNotFetchedAgain) {
    restart();
    requested();
    manager->leaveOut("left");
    manager->leaveOut("unknown");
    EXPECT_FALSE(hasFile("remoteAds/left.jpg"));
    EXPECT_TRUE(hasFile("remoteAds/right.jpg"));
    restart();
    EXPECT_THAT(images(), IsEmpty());
    EXPECT_TRUE(cache().contains("left"));

    // A new ad brings a picture again.
    serve("remoteAds_inApp/00.ads.json", R"({"ads": {"small": {"left": "fox", "right": "fox"}}})");
    restart();
    EXPECT_EQ(file("remoteAds/left.jpg"), "fox en v1");
}

TEST_F(RemoteAds, CachedSlotsThatTheFeedNoLongerNamesKeepTheirPicturesWhileThereIsRoom) {
    const std::vector<std::string> old = serveSlots(30, "old picture");
    restart();
    std::string members;
    for (int i = 0; i < 5; ++i)
        members += fmt::format(R"({}"new{}": "owl")", i == 0 ? "" : ", ", i);
    serve("remoteAds_inApp/00.ads.json", fmt::format(R"({{"ads": {{"small": {{{}}}}}}})", members));
    restart();
    // The cache's own order, as it keeps no feed's.
    std::set<std::string> expected{"remoteAds.plist"};
    for (int i = 0; i < 5; ++i)
        expected.insert(fmt::format("new{}.jpg", i));
    for (int i = 0; i < 27; ++i)
        expected.insert(fmt::format("s{:02}.jpg", 70 + i));
    EXPECT_EQ(folderFiles(), expected);
    EXPECT_EQ(cache().asDictionary().size(), 33u);
    EXPECT_FALSE(cache().contains("s97"));
    EXPECT_EQ(manager->getAdModelForSlot("s99"), nullptr);
    EXPECT_EQ(file("remoteAds/s70.jpg"), "old picture");
}

// A picture that stalls holds the start's end for minutes, and a reader may well kill the book meanwhile: what was
// stored must be cached by then, or the new ad's picture would show with the old ad's links at the next start.
TEST_F(RemoteAds, WhatIsStoredIsCachedWhileAnotherPictureStillComes) {
    restart();
    serveAd("hen", 1);
    serve("remoteAds_inApp/elk/ad_elk.json", links(1, "elk"));
    server.serve("remoteAds_inApp/elk/ad_elk_ipad_en.jpg", {.stalls = true});
    serve("remoteAds_inApp/00.ads.json", R"({"ads": {"small": {"left": "hen", "right": "elk"}}})");
    manager = std::make_unique<QORRemoteAdsManager>();
    manager->start(&book());
    EXPECT_TRUE(runPostedWorkUntil([&] { return cache()["left"]["ad name"].asString() == "hen"; }));
    EXPECT_EQ(file("remoteAds/left.jpg"), "hen en v1");
    EXPECT_THAT(cache()["left"]["link a"].asString(), StartsWith("https://a.example/hen"));
    EXPECT_EQ(cache()["right"]["ad name"].asString(), "fox");
}
