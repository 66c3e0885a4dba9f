#pragma once

#include "Online/QORBannerImageModel.h"
#include "files/Value.h"

#include <string>
#include <vector>

/// A versioned list of banners, keyed by image name. The local one mirrors its cache file, which holds "version" and
/// "banner_images"; the built-in default banner is never written there.
class QORBannerModel {
public:
    /// The cached list, or an empty one whose empty cache is written at once.
    static QORBannerModel* createBannerFromPlist(const std::string& plistPath, const std::string& bannersFolder);
    /// Replaces any cache there with the empty one.
    static QORBannerModel* createEmptyBanner(const std::string& plistPath, const std::string& bannersFolder);
    /// The banners of a feed that this book shows. This book's own entry gives the book's store address instead.
    static QORBannerModel* createBannerFromJson(const char* json);
    static QORBannerModel* createBannerFromJson(std::string_view json);

    /// Empty, and written to the path at once.
    explicit QORBannerModel(const std::string& plistPath);
    /// What a cache file holds.
    explicit QORBannerModel(const engine::Value& content);
    QORBannerModel(int version, engine::Dictionary images);

    QORBannerModel(const QORBannerModel&) = delete;
    QORBannerModel& operator=(const QORBannerModel&) = delete;

    int getVersion() const { return version; }
    void setVersion(int number) { version = number; }
    int getLastComparedVersion() const { return lastComparedVersion; }
    void setLastComparedVersion(int number) { lastComparedVersion = number; }
    void setBannersFolder(const std::string& folder) { bannersFolder = folder; }

    void createImagesContainer();
    engine::Dictionary& getImagesContainer() { return images; }
    int getImagesAmount() const { return static_cast<int>(images.size()); }
    void addImage(const std::string& name, const engine::Value& entry);
    void addDefaultImage();

    bool hasNextImage() const { return position != images.end(); }
    void restartImageIterator() { position = images.begin(); }
    /// Only while hasNextImage().
    QORBannerImageModel nextImage();

    /// The image names in the feed's order for a list read from a feed, else in the list's order.
    const std::vector<std::string>& getFeedOrder() const { return feedOrder; }

    /// Deletes the image's file; the entry stays.
    void removeImage(const QORBannerImageModel& image);
    /// Deletes the entry and its file. The iteration goes on with the entry after it.
    void dropImage(const std::string& name);
    /// Deletes the files of all entries.
    void removeLocalInfo();
    /// Drops the default banner, from the list too, and writes the rest.
    void writeToPlist(const std::string& path);

    static constexpr std::string_view defaultImageName = "image_default";
    static constexpr std::string_view defaultImagePath = "Menu/imagen_menu_bannerdefault_ipad.jpg";
    /// The built-in banner, as nextImage gives it.
    static QORBannerImageModel defaultImage();

private:
    int version = 0;
    engine::Dictionary images;
    int lastComparedVersion = 0;
    std::string bannersFolder;
    engine::Dictionary::iterator position = images.begin();
    std::vector<std::string> feedOrder;
};
