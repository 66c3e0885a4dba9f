#pragma once

#include "Online/QORBannerModel.h"
#include "Online/QOROnline.h"
#include "Online/StoreBounds.h"
#include "net/Http.h"

#include <functional>
#include <memory>

/// Keeps the menu's banners in step with the banners feed: a newer feed replaces the cached banners, image by image.
/// Main thread only.
class QORBannerManager {
public:
    static QORBannerManager* getInstance();
    static void destroyInstance();

    /// Reads the cache in the writable folder, or writes an empty one. A second manager over the same folder is what
    /// the next start of the app sees.
    QORBannerManager();

    /// Compares the cache with the feed, fetching the feed when none is held, and stores the images of a newer one.
    /// `completion` runs once all of them are stored. Returns at once.
    void comparePlistToJsonAsync(std::function<void()> completion);

    /// A stored banner in turn, or the built-in one when there is none.
    QORBannerImageModel nextImage();

    /// A stored banner whose picture cannot be shown leaves the list, its cache and the banners folder, as one
    /// refused when it was downloaded would have.
    void leaveOut(const QORBannerImageModel& banner);

    const std::string& getBannersFolder() const { return bannersFolder; }

    /// What one feed can make the book store: its first banners within both bounds are kept. The folder holds no more
    /// at the start of every run, whatever the last one stored before it failed or was killed.
    static constexpr std::size_t maxBanners = 32;
    static constexpr std::size_t maxFolderBytes = 64 << 20;

    static constexpr std::string_view PLIST_FILENAME = "banners.plist";
    static constexpr std::string_view JSON_PATH = "banners_inApp/banners.json";
    /// The feed on the configured content server; empty when there is none.
    static std::string JSON_URL() { return QOROnline::contentAddress(JSON_PATH); }

private:
    void createBannersFolder();
    /// The folder holds the cached banners only, within the bounds, whatever an earlier run stored or left.
    void keepTheFolderWithinItsBounds();
    void createBannerFromJson(std::function<void(QORBannerModel*)> callback);
    void sendJsonHttpRequest();
    enum class Request { Feed, Image };
    /// Told apart by the request sent, never by the tag, whose value a feed can take.
    void onHttpRequestCompleted(const engine::http::Response& response, Request request);
    void processJsonResponse(const engine::http::Response& response);
    void compareBanners();
    void deleteJsonBanner() { remoteList.reset(); }
    void removeLocalInfo();
    void addPendingImages();
    void downloadImage(const std::string& name, const std::string& url);
    void processImageResponse(const engine::http::Response& response);
    void storeImage(const std::string& name, QOROnline::Judged judged);
    void onWriteImageFinished(const std::string& name, bool success);
    void comparePlistToJsonFinished();
    void storeCompletedList();
    /// The image is stored or left out: once none is pending, the list is complete.
    void settle(engine::Dictionary::iterator pending);
    /// Whether the picture fits within the bound on bytes, with the pictures kept so far of this feed, or instead of
    /// some that come after it in the feed, which then leave.
    bool fitsInTheFolder(const std::string& name, std::size_t bytes);

    std::unique_ptr<QORBannerModel> remoteList;
    std::unique_ptr<QORBannerModel> localList;
    std::string bannersFolder;
    /// False when the banners folder leads outside the data folder.
    bool canStore = true;
    std::string cachePath;
    engine::Dictionary pendingImages;
    /// The banners of the newer feed to be stored, in its order, and the bytes of those kept or being written.
    StoreBounds bounds{maxBanners, maxFolderBytes};
    std::function<void(QORBannerModel*)> listCallback;
    std::function<void()> completion;
    /// Answers for an earlier manager find this one changed.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
