/*
 * Drives the book's banner, ad and log traffic against loopback HTTP servers and checks which
 * files reach the disk, which outcomes are reported and which failures are logged. The fixture
 * turns banner entries into a feed, serves it and picks the download failures out of the log. A
 * test sets up its answers first, then starts the transfers, then lets posted work run until a
 * condition holds or the background work is done. The first test is about transfers that must not
 * hold each other up, the second about which answers count as a stored picture.
 */
#include "Online/QORBannerManager.h"
#include "Online/QOROnline.h"
#include "Online/QORRemoteAdsManager.h"

#include "QOR/Online/OnlineBook.h"

using namespace testing;

namespace {

class Transfers : public OnlineBook {
protected:
    // Doubled braces are fmt's way to write literal ones. The name goes in twice, so "z1" gives
    // the key "z1" and the file name "z1.jpg", which is why the tests look for banners/z1.jpg.
    static std::string banner(const std::string& name, const std::string& source) {
        return fmt::format(R"("{0}": {{"id": "x", "for_android": true, "link": "l", "source": "{1}",
                              "file_name": "{0}.jpg"}})",
                           name, source);
    }

    void serveBanners(const std::vector<std::string>& banners) {
        std::string members;
        // The separator depends on what has been gathered so far, so the first entry gets none and
        // an empty list still gives a valid empty object.
        for (const std::string& entry : banners)
            members += (members.empty() ? "" : ", ") + entry;
        serve("banners_inApp/banners.json", fmt::format(R"({{"version": 2, "banner_images": {{{}}}}})", members));
    }

    /// The log lines since the last call that name a failed download.
    std::vector<std::string> failures() {
        std::vector<std::string> found;
        std::ranges::copy_if(lines.take(), std::back_inserter(found),
                             [](const std::string& line) { return line.starts_with("log Could not download"); });
        return found;
    }
};

} // namespace

// Six banner pictures whose host never answers, as the first of a feed's: the other banners, the ad with its links
// and picture, and the log upload, even to that host, all arrive while they wait.
TEST_F(Transfers, SixStalledPicturesHoldNoFeedNoOtherPictureAndNoUpload) {
    // A second server, apart from the fixture's own, held by pointer so that the test can end it
    // while its pictures are still waiting.
    auto stalled = std::make_unique<LoopbackServer>();
    stalled->serve("img", {.stalls = true});
    stalled->serve("tracking/track", {});
    // Log uploads now go to the host whose pictures hang. It answers tracking/track at once, so a
    // late upload could only be held up on the book's side.
    engine::host().configuration["education-server"] = stalled->url();
    std::vector<std::string> banners;
    // The a names come before the z names both in the feed's order and in sorted order, so the
    // stalled pictures are first in line either way.
    for (int i = 0; i < 6; ++i)
        banners.push_back(banner(fmt::format("a{}", i), stalled->url() + "img"));
    for (const char* name : {"z1", "z2"}) {
        banners.push_back(banner(name, server.url() + "img/" + name));
        serve(std::string("img/") + name, blackPicture(1, 1));
    }
    serveBanners(banners);
    serve("remoteAds_inApp/00.ads.json", R"({"ads": {"small": {"slot": "ad"}}})");
    serve("remoteAds_inApp/ad/ad_ad.json", R"({"version": 1, "linkA": "a", "linkB": "b", "linkC": "c", "linkD": "d"})");
    serve("remoteAds_inApp/ad/ad_ad_ipad_en.jpg", blackPicture(1, 1));

    QORBannerManager bannerManager;
    bannerManager.comparePlistToJsonAsync({});
    // The ads and the upload start only once four pictures hang, so they really compete with
    // stalled transfers. Waiting for all six would demand that the book requests them all at once,
    // which this test leaves open.
    ASSERT_TRUE(runPostedWorkUntil([&] { return stalled->received().size() >= 4; }));
    QORRemoteAdsManager ads;
    ads.start(&book());
    Uploads uploads;
    QOROnlineManager::getInstance()->sendLogs("{}");

    EXPECT_TRUE(runPostedWorkUntil([&] {
        return hasFile("banners/z1.jpg") && hasFile("banners/z2.jpg") && hasFile("remoteAds/slot.jpg") &&
               !uploads.outcomes.empty();
    }));
    // Exactly one outcome, and a success: a failed or repeated upload would not match.
    EXPECT_THAT(uploads.outcomes, ElementsAre(true));
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(hasFile(fmt::format("banners/a{}.jpg", i))) << "still waiting";
    // Ending the server comes before the wait for background work. The other way round, that wait
    // would last as long as the book lets a silent picture stall.
    stalled.reset();
    finishBackgroundWork();
}

// An empty or a partial body would be stored, and shown, as the picture.
TEST_F(Transfers, OnlyA200WithItsWholeBodyIsStoredAndEachFailureIsNamedOnce) {
    const std::string url = server.url();
    const std::string whole = blackPicture(2, 2);
    serve("img/whole", whole);
    server.serve("img/empty", {.status = 204});
    server.serve("img/part", {.body = "part", .status = 206, .headers = {{"Content-Range", "bytes 0-3/100"}}});
    // A body of 1000 bytes cut after 10. The transfer itself breaks here, so the expected log line
    // carries the transfer's error and not a status.
    server.serve("img/short", {.body = std::string(1000, 'x'), .cutAfter = 10});
    std::vector<std::string> feed{banner("whole", url + "img/whole"), banner("empty", url + "img/empty"),
                                  banner("part", url + "img/part"), banner("short", url + "img/short")};
    std::vector<std::string> named{"log Could not download " + url + "img/empty: the answer 204 holds no whole body",
                                   "log Could not download " + url + "img/part: the answer 206 holds no whole body",
                                   "log Could not download " + url + "img/short: Transferred a partial file"};
    // A wrong address on the server, or a redirect that leads nowhere, is as much a failure.
    for (const int status : {301, 403, 404, 410, 500, 999}) {
        const std::string name = fmt::format("s{}", status);
        server.serve("img/" + name, {.body = whole, .status = status});
        feed.push_back(banner(name, url + "img/" + name));
        named.push_back(fmt::format("log Could not download {}img/{}: the server answered {}", url, name, status));
    }
    serveBanners(feed);
    QORBannerManager banners;
    banners.comparePlistToJsonAsync({});
    finishBackgroundWork();
    EXPECT_EQ(file("banners/whole.jpg"), whole);
    for (const char* name : {"empty", "part", "short", "s301", "s404", "s999"})
        EXPECT_FALSE(hasFile(fmt::format("banners/{}.jpg", name))) << name;
    // The order is left open because downloads may end in any order. The list must still match in
    // full, so a second line for one address, or a line for the good picture, fails the test.
    EXPECT_THAT(failures(), UnorderedElementsAreArray(named));

    // The book's own stall limit is longer than a test would wait.
    server.serve("slow", {.stalls = true});
    std::vector<int> statuses;
    // The limit of 200 ms replaces the default and shows up in the log as 0.2 s. The callback runs
    // for a failure too, once, with status 0 because no answer came.
    QOROnline::get(url + "slow", "slow", {QOROnline::imageSizeLimit, engine::http::Lane::Bulk, 200ms},
                   [&](const engine::http::Response& response) { statuses.push_back(response.status); });
    // The callback writes to a local vector by reference, so the work has to be finished before
    // the vector is read or goes out of scope.
    finishBackgroundWork();
    EXPECT_THAT(statuses, ElementsAre(0));
    EXPECT_THAT(failures(), ElementsAre("log Could not download " + url + "slow: Nothing received for 0.2 s"));
}
