#pragma once

#include "Online/QORRemoteAdsModel.h"
#include "net/Http.h"

#include <map>
#include <memory>
#include <set>

/// Fills the ad slots of the advertisement pages from the content server, once a start, and keeps them in the
/// writable folder: "remoteAds.plist" and one image a slot. Main thread only.
class QORRemoteAdsManager {
public:
    static QORRemoteAdsManager* getInstance();
    static void destroyInstance();

    /// A second manager over the same folder is what the next start of the app sees.
    QORRemoteAdsManager();

    /// Reads the cache and asks the server which ad fills each slot; a slot whose ad, links or language changed
    /// gets its image anew. Returns at once.
    void start(QORBookModel* book);

    /// Empty when no slot has that name. The image need not be there yet.
    std::string getImagePathForSlot(const std::string& slot) const;
    std::string getLinksForSlotAndTap(const std::string& slot, int tap) const;
    QORRemoteAdsModel* getAdModelForSlot(const std::string& slot) const;

    /// What the answers of the ads feed and of an ad's links feed do; open, so that hostile answers can be fed
    /// without a server.
    void parseAdJson(std::string_view text);
    void parseLinksJson(std::string_view text, QORRemoteAdsModel* model);

private:
    void createLocalFolder();
    void readCache();
    void requestForJson(const std::string& url, const std::string& tag, QORRemoteAdsModel* model);
    enum class Request { AdsFeed, LinksFeed, Image };
    /// Told apart by the request sent, never by the tag, whose value a feed can take.
    void onHttpRequestCompleted(const engine::http::Response& response, Request request, QORRemoteAdsModel* model);
    void processAdJsonResponse(const engine::http::Response& response);
    void processLinksJsonResponse(const engine::http::Response& response, QORRemoteAdsModel* model);
    /// A feed is text: it ends at a NUL.
    static std::string prepareJsonMessage(const engine::http::Response& response) {
        return response.body.substr(0, response.body.find('\0'));
    }
    void downloadImageForAdModel(QORRemoteAdsModel* model, const std::string& url);
    void processImageResponse(const engine::http::Response& response, QORRemoteAdsModel* model);
    void onWriteImageFinished(QORRemoteAdsModel* model, bool success);
    void saveDataToPlist(QORRemoteAdsModel* model);

    /// The ad's folder on the server, or empty when its name is unsafe there.
    std::string adAddress(const QORRemoteAdsModel& model, std::string_view suffix) const;

    QORBookModel* book = nullptr;
    std::string folder;
    std::string cachePath;
    engine::Dictionary cache;
    std::vector<std::unique_ptr<QORRemoteAdsModel>> models;
    std::string cachedLanguage;
    bool cacheExisted = false;
    /// False when the folder leads outside the data folder.
    bool canStore = true;
    /// Slots asked for in this run whose image is neither stored nor known to be current. While there are any, the
    /// cache keeps the language it had, so that a language change is taken up again at the next start.
    std::set<std::string> unsettled;
    /// New links wait for their ad's image: until it is stored, the slot shows the picture it had, and a tap must
    /// open that picture's links.
    struct Arriving {
        std::vector<std::string> links;
        int version = 0;
    };
    std::map<std::string, Arriving, std::less<>> arriving;
    /// Answers for an earlier manager find this one changed.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
