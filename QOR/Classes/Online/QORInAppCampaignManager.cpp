/*
 * Decides whether a campaign image may be shown, and downloads it when the feed names a newer one.
 * start requests the feed and parseJson either settles the matter at once or starts the image
 * download; the image is then judged, written and recorded in the settings. The steps follow each
 * other through callbacks, so the show flag is cleared before a download and set once the file is
 * written. The callbacks hold a weak token of `alive`, so an answer that comes after destruction
 * touches nothing.
 */
#include "Online/QORInAppCampaignManager.h"

#include "Core/QORFileUtils.h"
#include "Model/QORBookModel.h"
#include "Online/QORJson.h"
#include "Online/QOROnline.h"
#include "base/Log.h"
#include "device/Device.h"
#include "files/FileSystem.h"
#include "files/Settings.h"

using namespace engine;

namespace {

constexpr std::string_view feedTag = "JSON POST request campaign";

std::unique_ptr<QORInAppCampaignManager>& instance() {
    static std::unique_ptr<QORInAppCampaignManager> manager;
    return manager;
}

/// The texts of a list, or nothing when it is no list of texts.
std::optional<std::vector<std::string>> texts(const Dictionary& feed, std::string_view key) {
    const auto found = feed.find(key);
    if (found == feed.end() || !found->second.is<Array>())
        return std::nullopt;
    // An empty list is a result too, unlike nothing: with an empty "excluded_apps" the campaign
    // goes on, while without that member parseJson stops.
    std::vector<std::string> list;
    for (const Value& item : found->second.asArray()) {
        if (!item.is<std::string>())
            return std::nullopt;
        list.push_back(item.asString());
    }
    return list;
}

} // namespace

QORInAppCampaignManager* QORInAppCampaignManager::getInstance() {
    if (!instance())
        instance() = std::make_unique<QORInAppCampaignManager>();
    return instance().get();
}

void QORInAppCampaignManager::destroyInstance() {
    instance().reset();
}

QORInAppCampaignManager::QORInAppCampaignManager() {
    createCampaignFolder();
    // Name and version belong to the last image that was written whole, as onWriteImageFinished is
    // what stores them.
    storedName = settings().value("campaign name").asString();
    storedVersion = settings().value("campaign version").asInt();
    canShow = settings().value("can show campaign").asBool();
    log("inApp Campaing Manager initialized");
}

QORInAppCampaignManager::~QORInAppCampaignManager() {
    log("destruido app campaign manager");
}

void QORInAppCampaignManager::createCampaignFolder() {
    folder = files::writableFolder() + "campaign/";
    canStore = QORFileUtils::createStoreFolder(folder);
}

void QORInAppCampaignManager::readCanShow() {
    canShow = settings().value("can show campaign").asBool();
}

void QORInAppCampaignManager::setCanShowCampaign(bool can) {
    canShow = can;
    settings().set("can show campaign", can);
}

void QORInAppCampaignManager::start(QORBookModel* model) {
    book = model;
    if (!book)
        return;
    QOROnline::get(QOROnline::contentAddress("campaigns_inApp/00.campaign_android.json"), std::string(feedTag),
                   QOROnline::feed, [this, token = std::weak_ptr(alive)](const http::Response& response) {
                       if (token.lock())
                           onHttpRequestCompleted(response, Request::Feed);
                   });
}

void QORInAppCampaignManager::onHttpRequestCompleted(const http::Response& response, Request request) {
    // After a failed feed request the flag of an earlier run still holds. After a failed image
    // request the flag is false, as parseJson stored that before the download.
    if (!response.succeeded())
        readCanShow();
    else if (request == Request::Feed)
        processJsonResponse(response);
    else
        processImageResponse(response);
}

void QORInAppCampaignManager::processJsonResponse(const http::Response& response) {
    // The feed is text: it ends at a NUL.
    parseJson(response.body.c_str());
}

// An active feed with a list of exclusions needs the book that start sets.
void QORInAppCampaignManager::parseJson(std::string_view text) {
    const std::string language = device::language();
    imageLanguage = "en";
    const std::optional<Dictionary> feed = QORJson::parseObject(text);
    if (!feed)
        return;
    // A feed that lacks a member, or has one of another type, is ignored whole.
    const auto name = QORJson::member<std::string>(*feed, "campaign_name");
    const auto version = QORJson::member<int>(*feed, "version");
    const auto active = QORJson::member<bool>(*feed, "active");
    const auto link = QORJson::member<std::string>(*feed, "link");
    if (!name || !version || !active || !link)
        return;
    // Kept in members, as onWriteImageFinished records name and version long after this call has
    // returned.
    feedName = *name;
    feedVersion = *version;
    feedActive = *active;
    campaignLink = *link;

    if (!feedActive) {
        setCanShowCampaign(false);
        return;
    }
    const auto excluded = texts(*feed, "excluded_apps");
    if (!excluded)
        return;
    // An exclusion is stored as false, whereas a missing list above leaves the flag as it was.
    if (std::ranges::find(*excluded, book->getBookName()) != excluded->end()) {
        setCanShowCampaign(false);
        return;
    }

    // With "summer" version 3 stored, a feed of "summer" 3 or 2 shows the saved image; "summer" 4
    // or "winter" 1 starts a download.
    const bool download = storedName != feedName || storedVersion < feedVersion;
    if (!download) {
        setCanShowCampaign(true);
        return;
    }
    const auto languages = texts(*feed, "languages");
    const std::string segment = QOROnline::pathSegment(feedName);
    if (!languages || segment.empty()) {
        setCanShowCampaign(false);
        return;
    }
    // Hidden until the new image is on disk. If the download fails, the stored name and version
    // stay old, so the next run finds the difference and tries again.
    setCanShowCampaign(false);
    // The device's language becomes part of the address, so it must be both listed and a plain
    // file name; otherwise "en" stays.
    if (std::ranges::find(*languages, language) != languages->end() && QOROnline::isPlainFileName(language))
        imageLanguage = language;
    // The name serves as folder and as file prefix: "summer" and "en" end in
    // summer/summer_<device>_en.jpg.
    imageAddress = QOROnline::contentAddress(fmt::format("campaigns_inApp/{0}/{0}_{1}_{2}.jpg", segment,
                                                         book->getDevice(), QOROnline::pathSegment(imageLanguage)));
    downloadImage("campaignImage", imageAddress);
}

void QORInAppCampaignManager::downloadImage(const std::string& tag, const std::string& address) {
    // It could not be kept, so it may not be shown.
    if (!canStore)
        return;
    QOROnline::get(address, tag, QOROnline::picture,
                   [this, token = std::weak_ptr(alive)](const http::Response& response) {
                       if (!token.lock())
                           return;
                       // This answer stores false itself; other failures only read the stored flag
                       // again.
                       if (response.status == 404)
                           setCanShowCampaign(false);
                       else
                           onHttpRequestCompleted(response, Request::Image);
                   });
}

void QORInAppCampaignManager::processImageResponse(const http::Response& response) {
    // The tag is copied into the callback, which may run when the response is gone.
    QOROnline::judgeDownload(
        response.body, feedName, [this, tag = response.tag, token = std::weak_ptr(alive)](QOROnline::Judged judged) {
            // Like a failed write: it may not be shown.
            if (!token.lock() || !judged.isShowable)
                return;
            // The token is checked once more inside, as the manager can be destroyed while the
            // file is being written.
            QOROnline::storeFile(std::move(judged.bytes), getImagePath(), tag, [this, token](bool success) {
                if (token.lock())
                    onWriteImageFinished(success);
            });
        });
}

void QORInAppCampaignManager::onWriteImageFinished(bool success) {
    if (!success)
        return;
    // Reached only with the file in place, so the settings do not name an image that failed to be
    // written.
    log("Saved Campaign Image {} v{}", feedName, feedVersion);
    setCanShowCampaign(true);
    settings().set("campaign name", feedName);
    settings().set("campaign version", feedVersion);
}
