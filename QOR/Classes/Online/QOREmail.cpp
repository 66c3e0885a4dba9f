/*
 * Both mails are put together from property lists read again at each call, and the composer's own
 * result is returned. The recommendation takes its title, text and link label from one language;
 * the other mail has only an address and a subject.
 */
#include "Online/QOREmail.h"

#include "Core/QORAppsLinks.h"
#include "Core/QORConstants.h"
#include "Core/QORManager.h"
#include "Core/QORNativeEmail.h"
#include "base/Random.h"
#include "files/FileSystem.h"
#include "files/PropertyList.h"

using namespace engine;

namespace {

/// One of the alternatives when there are several; an empty list has no text.
const Value& openingText(const Value& entry) {
    // Static, as the function returns a reference that must outlive the call.
    static const Value none;
    if (!entry.is<Array>())
        return entry;
    const Array& choices = entry.asArray();
    return choices.empty() ? none : choices[randomIndex(choices.size())];
}

} // namespace

bool QOREmail::sendSocialShareEmail() {
    const Value texts = readPropertyList("Plist/LabelStrings.plist");
    const QORBookModel& book = *QORManager::sharedQORManager()->bookModel;
    const std::string& device = book.systemLanguage;
    // A negative position means that the book lacks the device's language.
    const std::string language = book.getLanguagePosition(device) >= 0 ? device : "en";

    std::string body = openingText(texts["socialShare-Text"])[language].asString();
    body += "<a href=\"" + QORAppsLinks::getLink(book.getBookName()) + "\">";
    body += texts["socialShare-Download"][language].asString();
    return QORNativeEmail::sendEmail("", texts["socialShare-Title"][language].asString(), body,
                                     files::fullPath(QORConstants::shareImage));
}

bool QOREmail::sendEmailTo(const std::string& address) {
    // A book called "Moon" gives the subject "Moon Android phone" or "Moon Android tablet".
    const std::string name = readPropertyList("Plist/BookModel-ipad.plist")["Settings"]["BookName"].asString();
    const char* kind = QORManager::sharedQORManager()->isIpad() ? "tablet" : "phone";
    return QORNativeEmail::sendEmail(address, name + " Android " + kind, "", "");
}
