#include "Online/QORRemoteAdsManager.h"

#include "Core/QORFileUtils.h"
#include "Model/QORBookModel.h"
#include "Online/OnePerStart.h"
#include "Online/QORJson.h"
#include "Online/QOROnline.h"
#include "base/Log.h"
#include "files/FileSystem.h"
#include "files/PropertyList.h"

using namespace engine;

namespace {

constexpr std::string_view adsTag = "JSON POST request remote ads";
constexpr std::string_view linksTag = "JSON POST request links";
constexpr std::string_view languageKey = "language";

/// A slot names a file of the folder, and never the cache's language.
bool isUsableSlot(std::string_view slot) {
    return QOROnline::isPlainFileName(std::string(slot) + ".jpg") && !slot.starts_with(languageKey);
}

} // namespace

namespace {

OnePerStart<QORRemoteAdsManager> instance;

} // namespace

QORRemoteAdsManager* QORRemoteAdsManager::getInstance() {
    return instance.get();
}

void QORRemoteAdsManager::destroyInstance() {
    instance.destroy();
}

QORRemoteAdsManager::QORRemoteAdsManager() {
    createLocalFolder();
    cachePath = folder + "remoteAds.plist";
    log("Remote Ads Manager initialized");
}

void QORRemoteAdsManager::createLocalFolder() {
    folder = files::writableFolder() + "remoteAds/";
    canStore = QORFileUtils::createStoreFolder(folder);
}

void QORRemoteAdsManager::start(QORBookModel* model) {
    book = model;
    if (!book)
        return;
    cachedLanguage = book->getLanguage();
    readCache();
    // Neither the cache nor the images could be kept: the slots show what is there.
    if (!canStore)
        return;
    keepTheFolderWithinItsBounds();
    // Counted as one under way, so that what the bounds changed is written with what the answers change.
    ++underWay;
    requestForJson(QOROnline::contentAddress("remoteAds_inApp/00.ads.json"), std::string(adsTag), nullptr);
    finishOne();
}

void QORRemoteAdsManager::readCache() {
    cacheExisted = files::entryAt(cachePath) == files::Entry::File;
    if (!cacheExisted)
        return;
    std::vector<std::string> cached;
    const Value content = readPropertyList(cachePath);
    for (const auto& [key, entry] : content.asDictionary()) {
        if (key == languageKey && entry.is<std::string>()) {
            cachedLanguage = entry.asString();
            cache.insert_or_assign(key, entry);
        } else if (isUsableSlot(key) && entry.is<Dictionary>()) {
            cache.insert_or_assign(key, entry);
            auto& model = models.emplace_back(std::make_unique<QORRemoteAdsModel>(std::pair{key, entry}));
            // Wherever the file says, the image is written and read in the folder only.
            model->setPath(folder + key + ".jpg");
            cached.push_back(key);
        }
    }
    bounds.rank(std::move(cached));
}

void QORRemoteAdsManager::keepTheFolderWithinItsBounds() {
    // An earlier build may have cached more than the bounds allow.
    std::vector<std::pair<std::string, std::uintmax_t>> cached;
    for (const std::string& slot : bounds.ranked())
        cached.emplace_back(slot, QORFileUtils::sizeOf(folder + slot + ".jpg"));
    const std::vector<std::string> beyond = bounds.beyond(cached);
    for (const std::string& slot : beyond)
        forget(slot);
    for (const auto& [slot, size] : cached)
        if (size > 0 && std::ranges::find(beyond, slot) == beyond.end())
            bounds.hold(slot, size);
    if (!beyond.empty())
        log("Left out {} stored ad slots beyond the bounds of the remoteAds folder", beyond.size());
    // What a run stored before it was killed or failed is named by no cache: it would stay for good.
    std::set<std::string, std::less<>> named{"remoteAds.plist"};
    for (const std::string& slot : bounds.ranked())
        named.insert(slot + ".jpg");
    QORFileUtils::removeLeftovers(folder, named);
}

void QORRemoteAdsManager::forget(std::string slot) {
    files::remove(folder + slot + ".jpg");
    bounds.forget(slot);
    if (cache.erase(slot) > 0)
        cacheChanged = true;
    std::erase_if(models, [&](const auto& model) { return model->getSlot() == slot; });
}

void QORRemoteAdsManager::send(const std::string& address, const std::string& tag, const QOROnline::Download& download,
                               std::function<void(const http::Response&)> handle) {
    // No server: nothing is sent and nothing will answer.
    if (address.empty())
        return;
    ++underWay;
    QOROnline::get(address, tag, download,
                   [this, handle = std::move(handle), token = std::weak_ptr(alive)](const http::Response& response) {
                       if (!token.lock())
                           return;
                       handle(response);
                       finishOne();
                   });
}

void QORRemoteAdsManager::finishOne() {
    if (--underWay > 0)
        return;
    if (bounds.leftOut() > 0)
        log("Left out the pictures of {} ad slots from {} on: the remoteAds folder holds at most {} MB",
            bounds.leftOut(), bounds.firstOfLeftOut(), maxFolderBytes >> 20);
    // The last slots may have settled without a change of their own, and the language with them.
    if (const auto language = cache.find(languageKey);
        slotSaved && (language == cache.end() || language->second.asString() != languageToCache()))
        cacheChanged = true;
    if (cacheChanged)
        writeCache();
}

std::string QORRemoteAdsManager::languageToCache() const {
    return unsettled.empty() ? book->getLanguage() : cachedLanguage;
}

void QORRemoteAdsManager::writeCache() {
    // One write at a time: what changes meanwhile goes into the next one, so that a kill loses no more than the
    // change under way, however long a picture that stalls holds the start's end.
    if (writingCache)
        return;
    cacheChanged = false;
    writingCache = true;
    if (slotSaved)
        cache.insert_or_assign(std::string(languageKey), languageToCache());
    QOROnline::storeFile(formatPropertyList(cache), cachePath, cachePath, [this, token = std::weak_ptr(alive)](bool) {
        if (!token.lock())
            return;
        writingCache = false;
        if (cacheChanged)
            writeCache();
    });
}

void QORRemoteAdsManager::requestForJson(const std::string& url, const std::string& tag, QORRemoteAdsModel* model) {
    const Request request = model ? Request::LinksFeed : Request::AdsFeed;
    send(url, tag, QOROnline::feed,
         [this, model, request](const http::Response& response) { onHttpRequestCompleted(response, request, model); });
}

void QORRemoteAdsManager::onHttpRequestCompleted(const http::Response& response, Request request,
                                                 QORRemoteAdsModel* model) {
    if (!response.succeeded()) {
        log("No Conectado");
        return;
    }
    switch (request) {
    case Request::AdsFeed:
        processAdJsonResponse(response);
        break;
    case Request::LinksFeed:
        processLinksJsonResponse(response, model);
        break;
    case Request::Image:
        processImageResponse(response, model);
        break;
    }
}

void QORRemoteAdsManager::processAdJsonResponse(const http::Response& response) {
    parseAdJson(prepareJsonMessage(response));
}

void QORRemoteAdsManager::processLinksJsonResponse(const http::Response& response, QORRemoteAdsModel* model) {
    parseLinksJson(prepareJsonMessage(response), model);
}

void QORRemoteAdsManager::parseAdJson(std::string_view text) {
    const std::optional<Dictionary> feed = QORJson::parseObject(text);
    const std::optional<Dictionary> ads = feed ? QORJson::member<Dictionary>(*feed, "ads") : std::nullopt;
    const std::optional<Dictionary> slots = ads ? QORJson::member<Dictionary>(*ads, book->getBookName()) : std::nullopt;
    if (!slots)
        return;
    // In the feed's order, as values keep none.
    std::vector<std::string> named;
    std::map<std::string, std::string, std::less<>> adNames;
    for (const std::string& slot : QORJson::memberNames(text, {"ads", book->getBookName()})) {
        const auto value = slots->find(slot);
        const std::optional<std::string> adName =
            value == slots->end() ? std::nullopt : QORJson::as<std::string>(value->second);
        if (adName && isUsableSlot(slot) && QOROnline::isPlainFileName(*adName)) {
            named.push_back(slot);
            adNames.emplace(slot, *adName);
        }
    }
    if (named.size() > maxSlots) {
        log("Left out {} ad slots of the feed after its first {}", named.size() - maxSlots, maxSlots);
        named.resize(maxSlots);
    }
    // The feed's slots come first; cached ones that it does not name keep theirs while there is room.
    std::vector<std::string> order = named;
    std::ranges::copy_if(bounds.ranked(), std::back_inserter(order),
                         [&](const std::string& slot) { return std::ranges::find(named, slot) == named.end(); });
    bounds.rank(std::move(order));
    while (bounds.ranked().size() > maxSlots)
        forget(bounds.ranked().back());
    for (const std::string& slot : named) {
        QORRemoteAdsModel* model = getAdModelForSlot(slot);
        if (!model)
            model = models.emplace_back(std::make_unique<QORRemoteAdsModel>(slot)).get();
        model->setAdName(adNames.at(slot));
        model->setPath(folder + slot + ".jpg");
        unsettled.insert(slot);
        requestForJson(adAddress(*model, ".json"), std::string(linksTag), model);
    }
}

std::string QORRemoteAdsManager::adAddress(const QORRemoteAdsModel& model, std::string_view suffix) const {
    const std::string name = QOROnline::pathSegment(model.getAdName());
    return name.empty() ? ""
                        : QOROnline::contentAddress("remoteAds_inApp/" + name + "/ad_" + name + std::string(suffix));
}

void QORRemoteAdsManager::parseLinksJson(std::string_view text, QORRemoteAdsModel* model) {
    bool changed = false;
    int cachedVersion = 0;
    if (cacheExisted) {
        const auto entry = cache.find(model->getSlot());
        if (models.size() > cache.size() || entry == cache.end())
            changed = true;
        else {
            cachedVersion = entry->second["version"].asInt();
            changed = entry->second["ad name"].asString() != model->getAdName();
        }
        if (!book->getLanguage().starts_with(cachedLanguage))
            changed = true;
    }

    // A version that is missing or no integer counts as 0, and a link that is missing or no text as empty. A feed
    // that is no object leaves the links as they are.
    const std::optional<Dictionary> feed = QORJson::parseObject(text);
    const int version = feed ? QORJson::member<int>(*feed, "version").value_or(0) : 0;
    if (version <= cachedVersion && !changed && cacheExisted) {
        unsettled.erase(model->getSlot());
        return;
    }
    if (feed) {
        Arriving& links = arriving[model->getSlot()];
        links.version = version;
        links.links.clear();
        for (const char* key : {"linkA", "linkB", "linkC", "linkD"})
            links.links.push_back(QORJson::member<std::string>(*feed, key).value_or(""));
    }
    downloadImageForAdModel(model, "");
}

void QORRemoteAdsManager::downloadImageForAdModel(QORRemoteAdsModel* model, const std::string& url) {
    const bool isFirstAttempt = url.empty();
    const std::string address =
        isFirstAttempt ? adAddress(*model, fmt::format("_{}_{}.jpg", book->getDevice(), book->getLanguage())) : url;
    send(address, model->getSlot(), QOROnline::picture, [this, model, isFirstAttempt](const http::Response& response) {
        if (response.status == 404 && isFirstAttempt) {
            downloadImageForAdModel(model, adAddress(*model, fmt::format("_{}_en.jpg", book->getDevice())));
            return;
        }
        if (response.status != 404)
            onHttpRequestCompleted(response, Request::Image, model);
    });
}

void QORRemoteAdsManager::processImageResponse(const http::Response& response, QORRemoteAdsModel* model) {
    // Judged in the background, whatever that costs; under way meanwhile, so that the cache waits for it.
    ++underWay;
    QOROnline::judgeDownload(response.body, fmt::format("{} for {}", model->getAdName(), model->getSlot()),
                             [this, model, token = std::weak_ptr(alive)](QOROnline::Judged judged) {
                                 if (!token.lock())
                                     return;
                                 storeImage(model, std::move(judged));
                                 finishOne();
                             });
}

void QORRemoteAdsManager::storeImage(QORRemoteAdsModel* model, QOROnline::Judged judged) {
    // Like a failed write: the slot keeps what it had, and the next start asks again.
    if (!judged.isShowable)
        return;
    // Left out until its ad, its links or the language change, as a banner is until the feed does.
    if (!fitsInTheFolder(model->getSlot(), judged.bytes.size())) {
        settle(model);
        return;
    }
    ++underWay;
    writing.insert(model->getSlot());
    QOROnline::storeFile(std::move(judged.bytes), model->getPath(), model->getSlot(),
                         [this, model, token = std::weak_ptr(alive)](bool success) {
                             if (!token.lock())
                                 return;
                             writing.erase(model->getSlot());
                             onWriteImageFinished(model, success);
                             finishOne();
                         });
}

bool QORRemoteAdsManager::fitsInTheFolder(const std::string& slot, std::size_t bytes) {
    // One still being written is deleted once it is.
    return bounds.fits(slot, bytes, [this](const std::string& left) { files::remove(folder + left + ".jpg"); });
}

void QORRemoteAdsManager::dropPicture(const std::string& slot) {
    files::remove(folder + slot + ".jpg");
    bounds.release(slot);
}

void QORRemoteAdsManager::leaveOut(const std::string& slot) {
    // One being written replaces it.
    if (getAdModelForSlot(slot) && !writing.contains(slot))
        dropPicture(slot);
}

void QORRemoteAdsManager::onWriteImageFinished(QORRemoteAdsModel* model, bool success) {
    if (!bounds.holds(model->getSlot())) {
        // Left out while it was being written.
        files::remove(model->getPath());
        settle(model);
        return;
    }
    if (!success) {
        // The picture it had, if any, is still there.
        if (const std::uintmax_t size = QORFileUtils::sizeOf(model->getPath()); size > 0)
            bounds.hold(model->getSlot(), size);
        else
            bounds.release(model->getSlot());
        return;
    }
    log("Saved Ad -> {} for {}", model->getAdName(), model->getSlot());
    settle(model);
}

void QORRemoteAdsManager::settle(QORRemoteAdsModel* model) {
    if (const auto links = arriving.find(model->getSlot()); links != arriving.end()) {
        model->setLinks(std::move(links->second.links));
        model->setLinksVersion(links->second.version);
        arriving.erase(links);
    }
    unsettled.erase(model->getSlot());
    // Only now, so that a slot whose image never came is fetched again at the next start.
    saveDataToPlist(model);
    writeCache();
}

void QORRemoteAdsManager::saveDataToPlist(QORRemoteAdsModel* model) {
    const std::vector<std::string>& links = model->getLinks();
    cache.insert_or_assign(model->getSlot(), Dictionary{{"ad name", model->getAdName()},
                                                        {"version", model->getLinksVersion()},
                                                        {"link a", links[0]},
                                                        {"link b", links[1]},
                                                        {"link c", links[2]},
                                                        {"link d", links[3]},
                                                        {"path", model->getPath()}});
    cacheChanged = true;
    slotSaved = true;
}

std::string QORRemoteAdsManager::getImagePathForSlot(const std::string& slot) const {
    const QORRemoteAdsModel* model = getAdModelForSlot(slot);
    return model ? model->getPath() : "";
}

std::string QORRemoteAdsManager::getLinksForSlotAndTap(const std::string& slot, int tap) const {
    const QORRemoteAdsModel* model = getAdModelForSlot(slot);
    return model ? model->getLinkFor(tap, book) : "";
}

QORRemoteAdsModel* QORRemoteAdsManager::getAdModelForSlot(const std::string& slot) const {
    const auto found = std::ranges::find(models, slot, &QORRemoteAdsModel::getSlot);
    return found == models.end() ? nullptr : found->get();
}
