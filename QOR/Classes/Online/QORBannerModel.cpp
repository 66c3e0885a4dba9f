/*
 * Builds lists of banners from the cached property list or from the JSON feed, hands them out one
 * by one, and deletes the pictures of those that leave. Entries are filtered on the way in, so the
 * rest of the code can rely on their fields. `position` walks the map of images, and whatever
 * erases an entry has to keep it valid. The walk follows the map's order, while `feedOrder` keeps
 * the feed's for downloads.
 */
#include "Online/QORBannerModel.h"

#include "Core/QORConstants.h"
#include "Core/QORManager.h"
#include "Online/QORJson.h"
#include "Online/QOROnline.h"
#include "files/FileSystem.h"
#include "files/PropertyList.h"

using namespace engine;

namespace {

/// Made afresh by every parse of a feed, so links from the cache go without it until then.
std::string menuLinkSuffix;

/// A cached entry is used only when it is a dictionary that names a plain file, so that deleting its file stays in
/// the banners folder.
bool isUsableEntry(const Value& entry) {
    return entry.is<Dictionary>() && QOROnline::isPlainFileName(entry["file_name"].asString());
}

} // namespace

QORBannerModel* QORBannerModel::createBannerFromPlist(const std::string& plistPath, const std::string& bannersFolder) {
    QORBannerModel* list = nullptr;
    if (files::entryAt(plistPath) == files::Entry::File) {
        const Value content = readPropertyList(plistPath);
        if (content["banner_images"].is<Dictionary>())
            list = new QORBannerModel(content);
    }
    // The constructor taking a path writes an empty list there, so a cache that is missing or has
    // no dictionary of banners is replaced on disk at once.
    if (!list)
        list = new QORBannerModel(plistPath);
    list->setBannersFolder(bannersFolder);
    return list;
}

QORBannerModel* QORBannerModel::createEmptyBanner(const std::string& plistPath, const std::string& bannersFolder) {
    auto* list = new QORBannerModel(plistPath);
    list->setBannersFolder(bannersFolder);
    return list;
}

QORBannerModel* QORBannerModel::createBannerFromJson(const char* json) {
    return createBannerFromJson(std::string_view(json ? json : ""));
}

// Never returns null, and the caller owns the list. It needs the shared manager's book model, and
// it changes state outside the list: the link suffix, which for a book named Sample becomes
// "?pid=Sample_Menu", and perhaps the model's store link.
QORBannerModel* QORBannerModel::createBannerFromJson(std::string_view json) {
    QORBookModel& model = *QORManager::sharedQORManager()->bookModel;
    menuLinkSuffix = "?pid=" + model.getBookName() + "_Menu";

    const std::optional<Dictionary> feed = QORJson::parseObject(json);
    const std::optional<Dictionary> banners = feed ? QORJson::member<Dictionary>(*feed, "banner_images") : std::nullopt;
    // A feed that cannot be read becomes version 0 without images. That is not newer than a cache
    // at version 0 or above, so `compareBanners` leaves the stored banners alone.
    if (!banners)
        return new QORBannerModel(0, {});

    Dictionary images;
    std::vector<std::string> order;
    for (const std::string& name : QORJson::memberNames(json, "banner_images")) {
        const Value& banner = banners->at(name);
        const std::optional<std::string> id = QORJson::member<std::string>(banner, "id");
        if (!id)
            continue;
        // The book does not advertise itself: its own entry only supplies the store link, and does
        // so before the checks below, so it needs neither a picture nor the Android flag.
        if (*id == model.getBookName()) {
            if (const auto link = QORJson::member<std::string>(banner, "link"))
                model.setStoreURL(*link);
            continue;
        }
        // A banner lacking what the menu needs is skipped whole.
        const bool isComplete =
            std::ranges::all_of(std::array{"link", "source", "file_name"}, [&banner = banner](const char* key) {
                return QORJson::member<std::string>(banner, key).has_value();
            });
        // Comparing the optional with true skips a banner without the flag just like one where it
        // is false.
        if (QORJson::member<bool>(banner, "for_android") != true || !isComplete)
            continue;
        // Only the string members are kept, so the flag and other types never reach the cache
        // file.
        Dictionary entry;
        for (const auto& [key, value] : banner.asDictionary())
            if (value.is<std::string>())
                entry.emplace(key, value);
        images.emplace(name, std::move(entry));
        order.push_back(name);
    }
    auto* list = new QORBannerModel(QORJson::member<int>(*feed, "version").value_or(0), std::move(images));
    // Replaces the map's order, which the constructor filled in.
    list->feedOrder = std::move(order);
    return list;
}

QORBannerModel::QORBannerModel(const std::string& plistPath) {
    writeToPlist(plistPath);
}

QORBannerModel::QORBannerModel(const Value& content) : version(content["version"].asInt()) {
    for (const auto& [name, entry] : content["banner_images"].asDictionary())
        if (isUsableEntry(entry))
            images.emplace(name, entry);
    restartImageIterator();
}

QORBannerModel::QORBannerModel(int version, Dictionary images) : version(version), images(std::move(images)) {
    restartImageIterator();
    // The parameter has the member's name and has been moved from, hence `this->`.
    for (const auto& [name, entry] : this->images)
        feedOrder.push_back(name);
}

void QORBannerModel::createImagesContainer() {
    images.clear();
    restartImageIterator();
}

void QORBannerModel::addImage(const std::string& name, const Value& entry) {
    // Keeps the position: a map's iterators survive insertion.
    images.insert_or_assign(name, entry);
}

// This entry lives in memory only, as `writeToPlist` takes it out before saving.
void QORBannerModel::addDefaultImage() {
    addImage(std::string(defaultImageName), Dictionary{{"file_name", "imagen_menu_bannerdefault_ipad.jpg"},
                                                       {"link", QORConstants::shareLink},
                                                       {"source", ""}});
}

QORBannerImageModel QORBannerModel::defaultImage() {
    return {std::string(defaultImageName), "imagen_menu_bannerdefault_ipad.jpg", std::string(defaultImagePath), "",
            QORConstants::shareLink};
}

// Must not be called at the end of the walk, where `position` has no entry: check `hasNextImage`
// first, and restart if need be.
QORBannerImageModel QORBannerModel::nextImage() {
    const auto& [name, entry] = *position;
    // The names above refer to the entry in the map, not to the iterator, so moving on first does
    // not disturb the reads below.
    ++position;
    const std::string fileName = entry["file_name"].asString();
    std::string link = entry["link"].asString();
    if (link != QORConstants::shareLink)
        link += menuLinkSuffix;
    std::string path = name == defaultImageName ? std::string(defaultImagePath) : bannersFolder + fileName;
    return {name, fileName, std::move(path), entry["source"].asString(), std::move(link)};
}

void QORBannerModel::removeImage(const QORBannerImageModel& image) {
    // The built-in picture has its own path outside the banners folder and has to outlast every
    // list.
    if (image.imageName != defaultImageName)
        files::remove(image.getPath());
}

void QORBannerModel::dropImage(const std::string& name) {
    const auto found = images.find(name);
    if (found == images.end() || name == defaultImageName)
        return;
    // Comes before the erase, as the file name is read from the entry itself.
    files::remove(bannersFolder + found->second["file_name"].asString());
    // Erasing from a map invalidates only iterators to the erased entry. With A, B and C and the
    // position at B, dropping B makes C the next one, while dropping A leaves B next.
    if (position == found)
        ++position;
    images.erase(found);
}

// Deletes the pictures but keeps the entries and ends with the walk used up, so the list is meant
// to be replaced afterwards, as the manager does.
void QORBannerModel::removeLocalInfo() {
    restartImageIterator();
    while (hasNextImage())
        removeImage(nextImage());
}

// Also changes the list in memory: the built-in banner is gone after a save, and the manager's
// `nextImage` adds it again if the list is empty.
void QORBannerModel::writeToPlist(const std::string& path) {
    const auto found = images.find(defaultImageName);
    if (found != images.end()) {
        // The position moves past the entry rather than dangle.
        if (position == found)
            ++position;
        images.erase(found);
    }
    writePropertyList(path, Dictionary{{"version", version}, {"banner_images", images}});
}
