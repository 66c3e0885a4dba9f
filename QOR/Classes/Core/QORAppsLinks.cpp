/*
 * Finds a store link by lower-cased name in a property list, and adds chapter and page for the
 * open book.
 */
#include "Core/QORAppsLinks.h"

#include "Core/QORManager.h"
#include "base/Text.h"
#include "files/PropertyList.h"

std::string QORAppsLinks::getLink(std::string_view bookName) {
    const engine::Value links = engine::readPropertyList("QORAppsLinks.plist");
    const std::string name = engine::lowerCase(bookName);
    if (name == "all")
        return links["all_android"].asString();

    std::string link = links[name].asString();
    const QORBookModel& book = *QORManager::sharedQORManager()->bookModel;
    // Only name was lower-cased, so the book's own name must be in lower case to match.
    if (name != book.getBookName())
        return link;
    return fmt::format("{}?pid={}_Ad&c={}_{}", link, name, book.getCurrentChapterName(), book.getCurrentPage());
}
