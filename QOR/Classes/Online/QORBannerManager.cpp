#include "Online/QORBannerManager.h"

#include "Core/QORFileUtils.h"
#include "Online/OnePerStart.h"
#include "Online/QOROnline.h"
#include "base/Log.h"
#include "files/FileSystem.h"
#include "net/Url.h"
#include "render/Image.h"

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
    QOROnline::get(JSON_URL(), std::string(feedTag), QOROnline::feedSizeLimit,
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
    for (const auto& [name, entry] : remoteList->getImagesContainer())
        if (!local.contains(name) && isStorable(entry))
            pendingImages.insert_or_assign(name, entry);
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
    for (const auto& [name, entry] : pendingImages)
        downloadImage(name, entry["source"].asString());
}

void QORBannerManager::downloadImage(const std::string& name, const std::string& url) {
    QOROnline::get(url, name, QOROnline::imageSizeLimit,
                   [this, token = std::weak_ptr(alive)](const http::Response& response) {
                       if (token.lock())
                           onHttpRequestCompleted(response, Request::Image);
                   });
}

void QORBannerManager::processImageResponse(const http::Response& response) {
    const std::string& name = response.tag;
    const auto pending = pendingImages.find(name);
    if (pending == pendingImages.end())
        return;
    if (!QOROnline::isShowable(response.body, name)) {
        // Left out like a banner that names no plain file: another download would bring the same.
        pendingImages.erase(pending);
        if (pendingImages.empty())
            storeCompletedList();
        return;
    }
    QOROnline::storeFile(response.body, bannersFolder + pending->second["file_name"].asString(), name,
                         [this, name, token = std::weak_ptr(alive)](bool success) {
                             if (token.lock())
                                 onWriteImageFinished(name, success);
                         });
}

void QORBannerManager::onWriteImageFinished(const std::string& name, bool success) {
    const auto pending = pendingImages.find(name);
    if (!success || pending == pendingImages.end())
        return;
    localList->addImage(name, pending->second);
    pendingImages.erase(pending);
    if (pendingImages.empty())
        storeCompletedList();
    log("Saved -> {}", name);
}

void QORBannerManager::storeCompletedList() {
    localList->setVersion(localList->getLastComparedVersion());
    localList->writeToPlist(cachePath);
    comparePlistToJsonFinished();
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
