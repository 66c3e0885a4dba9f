#include "Online/QORBannerManager.h"
#include "Online/QORInAppCampaignManager.h"
#include "Online/QORRemoteAdsManager.h"

#include "QOR/Online/OnlineBook.h"

using namespace testing;

namespace {

/// Every file of the data folder, as paths from it.
std::set<std::string> filesIn(const std::filesystem::path& folder) {
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            found.insert(std::filesystem::relative(entry.path(), folder).string());
    return found;
}

} // namespace

// Each body stands in for every feed at once: banners, ads, an ad's links and the campaign.
TEST_F(OnlineBook, HostileFeedsChangeNothingAndWriteNothingElsewhere) {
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
    const std::set<std::string> before = filesIn(data.path());
    for (const std::string& body : bodies) {
        for (const char* feed : {"banners_inApp/banners.json", "remoteAds_inApp/00.ads.json",
                                 "remoteAds_inApp/x/ad_x.json", "campaigns_inApp/00.campaign_android.json"})
            serve(feed, body);
        QORBannerManager banners;
        banners.comparePlistToJsonAsync({});
        QORRemoteAdsManager ads;
        ads.start(&book());
        QORInAppCampaignManager::destroyInstance();
        QORInAppCampaignManager::getInstance()->start(&book());
        finishBackgroundWork();

        const std::string shown = body.substr(0, 40);
        EXPECT_EQ(banners.nextImage().imageName, "image_default") << shown;
        for (const char* slot : {"slot", "", "language", "a/b"})
            EXPECT_EQ(ads.getImagePathForSlot(slot), "") << shown;
        EXPECT_FALSE(QORInAppCampaignManager::getInstance()->canShowCampaign()) << shown;
        EXPECT_EQ(filesIn(data.path()), before) << shown;
    }
    for (const std::string& path : requested())
        EXPECT_THAT(path, EndsWith(".json")) << "no image is asked for";
}
