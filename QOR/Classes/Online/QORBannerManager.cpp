#include "Online/QORBannerManager.h"

#include "Core/QORFileUtils.h"
#include "Online/OnePerStart.h"
#include "Online/QOROnline.h"
#include "base/Log.h"
#include "files/FileSystem.h"
#include "net/Url.h"

using namespace engine;

namespace {

constexpr std::string_view feedTag = "JSON POST request";

/// A banner that could never be stored is left out, as one that names no plain file is, so that it cannot hold back
/// the cache of the others.
bool isStorable(const Value& entry) {
    return QOROnline::isPlainFileName(entry["file_name"].asString()) &&
           isUrlWithScheme(entry["source"].asString(), {"http", "https"});
}

} // namespace

namespace {

OnePerStart<QORBannerManager> _instance;

} // namespace

QORBannerManager* QORBannerManager::getInstance() {
    return _instance.get();
}

void QORBannerManager::destroyInstance() {
    _instance.destroy();
}

QORBannerManager::QORBannerManager() {
    createBannersFolder();
    cachePath = files::writableFolder() + std::string(PLIST_FILENAME);
    localList.reset(QORBannerModel::createBannerFromPlist(cachePath, bannersFolder));
    if (canStore)
        keepTheFolderWithinItsBounds();
}

void QORBannerManager::keepTheFolderWithinItsBounds() {
    // An earlier build may have cached more than the bounds allow; its first banners are kept, as a feed's are.
    std::vector<std::pair<std::string, std::uintmax_t>> cached;
    for (const auto& [name, entry] : localList->getImagesContainer())
        cached.emplace_back(name, QORFileUtils::sizeOf(bannersFolder + entry["file_name"].asString()));
    const std::vector<std::string> beyond = bounds.beyond(cached);
    for (const std::string& name : beyond)
        localList->dropImage(name);
    std::set<std::string, std::less<>> named;
    for (const auto& [name, entry] : localList->getImagesContainer())
        named.insert(entry["file_name"].asString());
    if (!beyond.empty()) {
        log("Left out {} stored banners beyond the bounds of the banners folder", beyond.size());
        localList->writeToPlist(cachePath);
    }
    // What a run stored before it was killed or failed is named by no cache: it would stay for good.
    QORFileUtils::removeLeftovers(bannersFolder, named);
}

void QORBannerManager::createBannersFolder() {
    bannersFolder = files::writableFolder() + "banners/";
    canStore = QORFileUtils::createStoreFolder(bannersFolder);
}

void QORBannerManager::comparePlistToJsonAsync(std::function<void()> done) {
    completion = std::move(done);
    if (remoteList)
        compareBanners();
    else
        createBannerFromJson([this](QORBannerModel* list) {
            remoteList.reset(list);
            compareBanners();
        });
}

void QORBannerManager::createBannerFromJson(std::function<void(QORBannerModel*)> callback) {
    listCallback = std::move(callback);
    sendJsonHttpRequest();
}

void QORBannerManager::sendJsonHttpRequest() {
    QOROnline::get(JSON_URL(), std::string(feedTag), QOROnline::feed,
                   [this, token = std::weak_ptr(alive)](const http::Response& response) {
                       if (token.lock())
                           onHttpRequestCompleted(response, Request::Feed);
                   });
}

void QORBannerManager::onHttpRequestCompleted(const http::Response& response, Request request) {
    if (!response.succeeded())
        return;
    if (request == Request::Feed)
        processJsonResponse(response);
    else
        processImageResponse(response);
}

void QORBannerManager::processJsonResponse(const http::Response& response) {
    // The feed is text: it ends at a NUL.
    if (listCallback)
        listCallback(QORBannerModel::createBannerFromJson(response.body.c_str()));
}

void QORBannerManager::compareBanners() {
    // Where nothing can be stored, what is cached stays as it is.
    if (remoteList->getVersion() <= localList->getVersion() || !canStore) {
        deleteJsonBanner();
        comparePlistToJsonFinished();
        return;
    }

    removeLocalInfo();
    localList->setLastComparedVersion(remoteList->getVersion());
    const engine::Dictionary& local = localList->getImagesContainer();
    const engine::Dictionary& remote = remoteList->getImagesContainer();
    std::vector<std::string> storing;
    for (const std::string& name : remoteList->getFeedOrder())
        if (const Value& entry = remote.at(name); !local.contains(name) && isStorable(entry))
            storing.push_back(name);
    if (storing.size() > maxBanners) {
        log("Left out {} banners of the feed after its first {}", storing.size() - maxBanners, maxBanners);
        storing.resize(maxBanners);
    }
    for (const std::string& name : storing)
        pendingImages.insert_or_assign(name, remote.at(name));
    bounds.rank(std::move(storing));
    bounds.releaseAll();
    if (pendingImages.empty())
        storeCompletedList();
    else
        addPendingImages();
}

void QORBannerManager::removeLocalInfo() {
    localList->removeLocalInfo();
    localList.reset(QORBannerModel::createEmptyBanner(cachePath, bannersFolder));
}

void QORBannerManager::addPendingImages() {
    // In the feed's order, so that its first pictures tend to come first.
    for (const std::string& name : bounds.ranked())
        if (const auto pending = pendingImages.find(name); pending != pendingImages.end())
            downloadImage(name, pending->second["source"].asString());
}

void QORBannerManager::downloadImage(const std::string& name, const std::string& url) {
    QOROnline::get(url, name, QOROnline::picture, [this, token = std::weak_ptr(alive)](const http::Response& response) {
        if (token.lock())
            onHttpRequestCompleted(response, Request::Image);
    });
}

void QORBannerManager::processImageResponse(const http::Response& response) {
    const std::string name = response.tag;
    if (!pendingImages.contains(name))
        return;
    // Whatever the picture costs to judge, the book goes on meanwhile.
    QOROnline::judgeDownload(response.body, name, [this, name, token = std::weak_ptr(alive)](QOROnline::Judged judged) {
        if (token.lock())
            storeImage(name, std::move(judged));
    });
}

void QORBannerManager::storeImage(const std::string& name, QOROnline::Judged judged) {
    const auto pending = pendingImages.find(name);
    if (pending == pendingImages.end())
        return;
    // Bytes that are no picture, or one refused, are left out like a banner that names no plain file: another
    // download would bring the same.
    if (!judged.isPicture || !judged.isShowable || !fitsInTheFolder(name, judged.bytes.size())) {
        settle(pending);
        return;
    }
    QOROnline::storeFile(std::move(judged.bytes), bannersFolder + pending->second["file_name"].asString(), name,
                         [this, name, token = std::weak_ptr(alive)](bool success) {
                             if (token.lock())
                                 onWriteImageFinished(name, success);
                         });
}

bool QORBannerManager::fitsInTheFolder(const std::string& name, std::size_t bytes) {
    // One still being written is deleted once it is.
    return bounds.fits(name, bytes, [this](const std::string& left) { localList->dropImage(left); });
}

void QORBannerManager::onWriteImageFinished(const std::string& name, bool success) {
    const auto pending = pendingImages.find(name);
    if (pending == pendingImages.end())
        return;
    if (!bounds.holds(name)) {
        // Left out while it was being written.
        files::remove(bannersFolder + pending->second["file_name"].asString());
        settle(pending);
        return;
    }
    if (!success) {
        bounds.release(name);
        return;
    }
    localList->addImage(name, pending->second);
    settle(pending);
    log("Saved -> {}", name);
}

void QORBannerManager::settle(Dictionary::iterator pending) {
    pendingImages.erase(pending);
    if (pendingImages.empty())
        storeCompletedList();
}

void QORBannerManager::storeCompletedList() {
    if (bounds.leftOut() > 0)
        log("Left out {} banners of the feed from {} on: the banners folder holds at most {} MB", bounds.leftOut(),
            bounds.firstOfLeftOut(), maxFolderBytes >> 20);
    localList->setVersion(localList->getLastComparedVersion());
    localList->writeToPlist(cachePath);
    comparePlistToJsonFinished();
}

void QORBannerManager::leaveOut(const QORBannerImageModel& banner) {
    if (!localList->getImagesContainer().contains(banner.imageName) ||
        banner.imageName == QORBannerModel::defaultImageName)
        return;
    localList->dropImage(banner.imageName);
    bounds.release(banner.imageName);
    // While images are still coming, the list is written once they are all in.
    if (pendingImages.empty())
        localList->writeToPlist(cachePath);
}

void QORBannerManager::comparePlistToJsonFinished() {
    if (completion)
        completion();
}

QORBannerImageModel QORBannerManager::nextImage() {
    if (localList->getImagesAmount() == 0)
        localList->addDefaultImage();
    if (!localList->hasNextImage())
        localList->restartImageIterator();
    return localList->nextImage();
}
