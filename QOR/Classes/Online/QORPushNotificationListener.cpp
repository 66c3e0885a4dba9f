/*
 * Stores the latest push and turns it into an alert, at once when the app is active and otherwise
 * when it returns to the foreground. Each alert gets its own tag, under which its link waits for
 * openURL.
 */
#include "Online/QORPushNotificationListener.h"

#include "Online/QORJson.h"
#include "base/Log.h"
#include "device/Device.h"

QORPushNotificationListener* QORPushNotificationListener::getInstance() {
    static auto* const instance = new QORPushNotificationListener;
    return instance;
}

void QORPushNotificationListener::onNotification(bool active, const std::string& text, const std::string& data) {
    engine::log("OneSignal: message => {}", text);
    engine::log("OneSignal: additionalData => {}", data);
    // Stored first, since handlePush reads only these members. A push that comes while another
    // waits takes its place.
    message = text;
    additionalData = data;
    if (active)
        handlePush();
    else
        pending = true;
}

void QORPushNotificationListener::notifyApplicationWillEnterForeground() {
    if (!pending)
        return;
    handlePush();
    pending = false;
}

void QORPushNotificationListener::handlePush() {
    const std::optional<engine::Dictionary> data = QORJson::parseObject(additionalData);
    if (!data)
        return;
    const std::optional<std::string> url = QORJson::member<std::string>(*data, "url");
    const std::optional<std::string> title = QORJson::member<std::string>(*data, "title");
    if (!url || !title)
        return;
    // Kept before the alert shows, so that its answer always finds the link.
    const int tag = alertCounter++;
    links[tag] = *url;
    QORNativeAlert::showWithCallback(*title, message, "Cancel", "OK", "", tag, &QORPushNotificationListener::openURL);
}

// Static, as the alert hands back only the tag and the button; the link is found through the
// single instance and erased once opened, so a tag opens its link at most once.
void QORPushNotificationListener::openURL(int tag, QORNativeAlert::ButtonType type) {
    if (type != QORNativeAlert::ButtonType::Positive)
        return;
    auto& links = getInstance()->links;
    const auto found = links.find(tag);
    if (found == links.end())
        return;
    engine::device::openUrl(found->second);
    links.erase(found);
}
