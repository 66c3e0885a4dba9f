/*
 * Holds what one ad slot shows and turns a tap into the link to open. The slot's data comes from
 * its cache entry or through the setters, and the list keeps four links either way.
 */
#include "Online/QORRemoteAdsModel.h"

#include "Core/QORAppsLinks.h"
#include "Model/QORBookModel.h"

QORRemoteAdsModel::QORRemoteAdsModel(std::string slot) : slot(std::move(slot)) {}

QORRemoteAdsModel::QORRemoteAdsModel(std::pair<std::string, engine::Value> entry)
    : adName(entry.second["ad name"].asString()),
      path(entry.second["path"].asString()),
      slot(std::move(entry.first)),
      linksVersion(entry.second["version"].asInt()),
      links{entry.second["link a"].asString(), entry.second["link b"].asString(), entry.second["link c"].asString(),
            entry.second["link d"].asString()} {}

// A list of six loses its last two; a list of two gains two empty strings.
void QORRemoteAdsModel::setLinks(std::vector<std::string> list) {
    list.resize(4);
    links = std::move(list);
}

std::string QORRemoteAdsModel::getLinkFor(int tap, const QORBookModel* book) const {
    if (tap < 0 || tap >= static_cast<int>(links.size()) || !book)
        return "";
    const std::string& link = links[tap];
    // The keyword stands for a shared link, so no book details are appended to it.
    if (link == allAppsKeyword)
        return QORAppsLinks::getLink("all");
    return fmt::format("{}?pid={}_Ad&c={}_{}", link, book->getBookName(), book->getCurrentChapterName(),
                       book->getCurrentPage());
}
