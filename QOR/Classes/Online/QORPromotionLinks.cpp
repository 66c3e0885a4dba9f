/*
 * Looks up the three promotion areas of a page and turns a touched point into the link to open;
 * find has to run before linkAt, since until then no area matches and the link is empty.
 */
#include "Online/QORPromotionLinks.h"

#include "Core/QORAppsLinks.h"
#include "Core/QORConstants.h"
#include "Core/QORManager.h"
#include "device/Device.h"
#include "scene/Node.h"

namespace {

bool holds(const engine::Node* area, engine::Vec2 location) {
    return area && area->boundingBox().contains(location);
}

} // namespace

void QORPromotionLinks::find(engine::Node& page) {
    engine::Node* background = page.find("bg");
    // The areas are kept as plain pointers, so find has to run again once the page's nodes are
    // replaced.
    review = background ? background->find("review") : nullptr;
    subscribe = background ? background->find("subscribe") : nullptr;
    sponsor = background ? background->find("sponsor") : nullptr;
}

std::string QORPromotionLinks::linkAt(engine::Vec2 location) const {
    const QORBookModel& book = *QORManager::sharedQORManager()->bookModel;
    if (holds(review, location))
        return QORAppsLinks::getLink(book.getBookName());
    if (holds(subscribe, location))
        return QORConstants::shortLink;
    if (holds(sponsor, location))
        return QORConstants::sponsorshipPage(book.getLanguage());
    return "";
}

void QORPromotionLinks::openAt(engine::Vec2 location) const {
    const std::string link = linkAt(location);
    if (!link.empty())
        engine::device::openUrl(link);
}
