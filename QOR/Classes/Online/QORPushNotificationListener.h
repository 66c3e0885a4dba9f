#pragma once

#include "Core/QORNativeAlert.h"
#include "device/Plugins.h"

#include <map>
#include <string>

/// Turns a push that carries a link into an alert whose "OK" opens it; one that comes while the app is away waits
/// for its return. Main thread only: the kit delivers there, and alerts are dismissed there.
class QORPushNotificationListener : public engine::PushListener {
public:
    static QORPushNotificationListener* getInstance();

    // Tags, ids and sent pushes need nothing of the book.
    void onSendTag(bool, const std::string&, const std::string&) override {}
    void onGetTags(const std::string&) override {}
    void onIdsAvailable(const std::string&, const std::string&) override {}
    void onPostNotification(bool, const std::string&) override {}
    void onNotification(bool active, const std::string& message, const std::string& additionalData) override;
    void notifyApplicationWillEnterForeground();
    /// Needs "url" and "title" texts in the push's data.
    void handlePush();
    static void openURL(int tag, QORNativeAlert::ButtonType type);

private:
    bool pending = false;
    std::string message;
    std::string additionalData;
    std::map<int, std::string> links;
    int alertCounter = 0;
};
