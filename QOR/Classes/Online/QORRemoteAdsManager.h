#pragma once

#include "Online/QOROnline.h"
#include "Online/QORRemoteAdsModel.h"
#include "Online/StoreBounds.h"
#include "net/Http.h"

#include <functional>

#include <map>
#include <memory>
#include <set>

/// Fills the ad slots of the advertisement pages from the content server, once a start, and keeps them in the
/// writable folder: "remoteAds.plist" and one image a slot. The cache is written on the writer's thread as slots
/// settle, one write at a time, with all that changed while the one before was under way. Main thread only.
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

    /// A stored picture that cannot be shown is deleted. The slot keeps its entry, so that the same ad is not fetched
    /// and refused again at every start; a change of ad, links or language fetches it anew.
    void leaveOut(const std::string& slot);

    /// What one feed can make the book store: the pictures of its first slots, in its order, within both bounds; then,
    /// while there is room, those of cached slots that it no longer names.
    static constexpr std::size_t maxSlots = 32;
    static constexpr std::size_t maxFolderBytes = 64 << 20;

    /// What the answers of the ads feed and of an ad's links feed do; open, so that hostile answers can be fed
    /// without a server.
    void parseAdJson(std::string_view text);
    void parseLinksJson(std::string_view text, QORRemoteAdsModel* model);

private:
    void createLocalFolder();
    void readCache();
    /// The folder holds the cached slots' pictures only, within the bounds, whatever an earlier run stored or left.
    void keepTheFolderWithinItsBounds();
    /// The slot leaves the cache and the folder, as if it had never been cached.
    void forget(std::string slot);
    /// Whether the picture fits within the bound on bytes, in place of the slot's own, with the pictures of the slots
    /// before it, or instead of some after it, which then lose theirs.
    bool fitsInTheFolder(const std::string& slot, std::size_t bytes);
    void dropPicture(const std::string& slot);
    /// The slot takes its new ad and links, with the picture stored or left out by the bounds.
    void settle(QORRemoteAdsModel* model);
    /// Sends a GET counted among the answers that the cache's write waits for.
    void send(const std::string& address, const std::string& tag, const QOROnline::Download& download,
              std::function<void(const engine::http::Response&)> handle);
    /// Once nothing is under way, what the bounds or the language changed is written too.
    void finishOne();
    /// On the writer's thread, one write at a time.
    void writeCache();
    std::string languageToCache() const;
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
    void storeImage(QORRemoteAdsModel* model, QOROnline::Judged judged);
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
    /// The slots in the order they keep their pictures (the feed's first, then the cached ones it does not name), and
    /// the bytes of the picture that each has in the folder or is having written.
    StoreBounds bounds{maxSlots, maxFolderBytes};
    /// Requests and writes under way, and whether the cache has changed since it was read or written.
    int underWay = 0;
    std::set<std::string, std::less<>> writing;
    bool cacheChanged = false;
    bool writingCache = false;
    bool slotSaved = false;
    /// Answers for an earlier manager find this one changed.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
