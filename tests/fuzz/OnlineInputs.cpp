#include "fuzz/Inputs.h"

#include "Core/QORManager.h"
#include "Online/QORBannerModel.h"
#include "Online/QORInAppCampaignManager.h"
#include "Online/QORPushNotificationListener.h"
#include "Online/QORRemoteAdsManager.h"
#include "device/Host.h"
#include "device/Java.h"
#include "files/PropertyList.h"
#include "net/Url.h"

using namespace engine;

namespace fuzz {
namespace {

QORBookModel& book() {
    return *QORManager::sharedQORManager()->bookModel;
}

// The list is walked to its end, written as a property list and loaded again. Only the version is
// compared between the two; the cached images are just walked through.
Fault bannerFeed(std::string_view bytes) {
    const std::unique_ptr<QORBannerModel> feed(QORBannerModel::createBannerFromJson(bytes));
    while (feed->hasNextImage())
        (void)feed->nextImage();
    // The list is kept as the cache that the next start reads.
    const std::string cache = (folder() / "data/banners.plist").string();
    feed->writeToPlist(cache);
    const std::unique_ptr<QORBannerModel> cached(
        QORBannerModel::createBannerFromPlist(cache, (folder() / "data/banners/").string()));
    if (cached->getVersion() != feed->getVersion())
        return "the cached banners have another version";
    while (cached->hasNextImage())
        (void)cached->nextImage();
    endFrame();
    return {};
}

// Returns no fault of its own: what can go wrong here is left to the sanitizers.
Fault adsFeed(std::string_view bytes) {
    QORRemoteAdsManager ads;
    ads.start(&book());
    ads.parseAdJson(bytes);
    endFrame();
    return {};
}

Fault adLinksFeed(std::string_view bytes) {
    QORRemoteAdsManager ads;
    ads.start(&book());
    // Links are parsed into the model of a slot, so a fixed, well-formed feed first makes one. If
    // it does not, the input is not to blame and the fault says so.
    ads.parseAdJson(R"({"ads": {"small": {"slot": "fuzz"}}})");
    QORRemoteAdsModel* model = ads.getAdModelForSlot("slot");
    if (!model)
        return "the ads feed that names a slot made none";
    ads.parseLinksJson(bytes, model);
    for (int tap = 0; tap < 5; ++tap)
        (void)ads.getLinksForSlotAndTap("slot", tap);
    endFrame();
    return {};
}

Fault campaignFeed(std::string_view bytes) {
    QORInAppCampaignManager campaign;
    campaign.start(&book());
    campaign.parseJson(bytes);
    endFrame();
    return {};
}

/// Shows every alert as number 1, so that the push's alert can be answered.
struct Alerts : JavaSide {
    JavaValue call(const JavaMethod& method, std::span<const JavaValue>) override {
        return method.name == "showNativeAlert" ? JavaValue(std::string("1")) : JavaValue();
    }
};

// Filled by the openUrl function that prepareBook installs, in place of opening anything.
std::vector<std::string> opened;

Fault pushPayload(std::string_view bytes) {
    // A push carries a message and its data; the first line is taken as the message.
    const std::size_t split = bytes.find('\n');
    // "Hi\n{}" gives the message "Hi" and the data "{}"; without a line break everything is the
    // message and the data is empty.
    const std::string message(bytes.substr(0, split));
    const std::string data(split == std::string_view::npos ? "" : bytes.substr(split + 1));
    QORPushNotificationListener& listener = *QORPushNotificationListener::getInstance();
    listener.onNotification(false, message, data);
    listener.notifyApplicationWillEnterForeground();
    listener.onNotification(true, message, data);
    constexpr int ok = -1;
    QORNativeAlert::alertDidDismiss("1", ok);
    opened.clear();
    endFrame();
    for (const std::string& address : opened)
        if (!isUrlWithScheme(address, {"http", "https", "mailto", "market"}))
            return "a push opened " + address;
    return {};
}

// The Java side, the openUrl function and both property lists are in place before the manager is
// first asked for, since that call sets up the book from them. The static makes it happen once for
// all the targets here.
void prepareBook() {
    static const bool prepared = [] {
        prepareFolder();
        const std::filesystem::path& root = folder();
        host().java = std::make_shared<Alerts>();
        host().openUrl = [](const std::string& address) { opened.push_back(address); };
        const Value chapter = Dictionary{{"ChapterName", "One"}, {"Pages", Array{Dictionary{}, Dictionary{}}}};
        put(root / "Plist/BookModel-ipad.plist",
            formatPropertyList(
                Dictionary{{"Chapters", Array{chapter}},
                           {"Settings", Dictionary{{"BookName", "small"}, {"Languages", Array{"en", "es"}}}}}));
        put(root / "QORAppsLinks.plist", formatPropertyList(Dictionary{{"small", "https://store.example/small"}}));
        // No content server is named, so nothing is asked of one: the inputs stand in for its answers.
        QORManager::sharedQORManager();
        return true;
    }();
    (void)prepared;
}

} // namespace

const std::vector<Target>& onlineTargets() {
    static const std::vector<Target> all{
        {"banners", bannerFeed, prepareBook},   {"remote-ads", adsFeed, prepareBook},
        {"ad-links", adLinksFeed, prepareBook}, {"campaign", campaignFeed, prepareBook},
        {"push", pushPayload, prepareBook},
    };
    return all;
}

} // namespace fuzz
