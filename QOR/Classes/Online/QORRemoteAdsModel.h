#pragma once

#include "files/Value.h"

#include <string>
#include <vector>

class QORBookModel;

/// One ad slot of the advertisement pages: the ad that fills it, its image on the device and the ad's four links,
/// one a quadrant of the page (top-left, top-right, bottom-right, bottom-left).
class QORRemoteAdsModel {
public:
    explicit QORRemoteAdsModel(std::string slot);
    /// From the slot's entry in the cache.
    explicit QORRemoteAdsModel(std::pair<std::string, engine::Value> entry);

    const std::string& getAdName() const { return adName; }
    const std::string& getPath() const { return path; }
    const std::string& getSlot() const { return slot; }
    const int& getLinksVersion() const { return linksVersion; }
    const std::vector<std::string>& getLinks() const { return links; }
    void setAdName(std::string name) { adName = std::move(name); }
    void setPath(std::string file) { path = std::move(file); }
    /// Keeps four, padding with empty ones.
    void setLinks(std::vector<std::string> list);
    void setLinksVersion(int version) { linksVersion = version; }

    /// The address that a tap in the quadrant opens, telling the store where the reader was. Empty outside 0 to 3.
    std::string getLinkFor(int tap, const QORBookModel* book) const;

    static constexpr std::string_view allAppsKeyword = "allapps";

private:
    std::string adName;
    std::string path;
    std::string slot;
    int linksVersion = 0;
    std::vector<std::string> links = std::vector<std::string>(4);
};
