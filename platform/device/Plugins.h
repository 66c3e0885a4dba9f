#pragma once

#include <map>
#include <string>
#include <string_view>

// The kit for outside services. It records what it is told and delivers locally; it contacts nobody. Main thread only.

namespace engine {

/// Hears the push service, on the main thread.
class PushListener {
public:
    virtual ~PushListener() = default;

    // The service's other answers; a listener hears only those it needs. JSON arrives as text.
    virtual void onSendTag(bool /*success*/, const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void onGetTags(const std::string& /*tagsJson*/) {}
    virtual void onIdsAvailable(const std::string& /*userId*/, const std::string& /*pushToken*/) {}
    virtual void onPostNotification(bool /*success*/, const std::string& /*resultJson*/) {}
    /// `active` tells whether the app was in the foreground; `additionalData` is JSON text.
    virtual void onNotification(bool active, const std::string& message, const std::string& additionalData) = 0;
};

/// What the kit has been told so far.
struct PluginRecord {
    bool isSocialSetUp = false;
    bool isAnalyticsSetUp = false;
    bool isSessionOpen = false;
    bool isPushSetUp = false;
    bool showsInAppAlerts = true;
    bool isRegisteredForPush = false;
    std::map<std::string, std::string> pushTags;
};

const PluginRecord& pluginRecord();

namespace social {

void setUp();

} // namespace social

namespace analytics {

/// Also opens the first session.
void setUp();
void startSession();
void endSession();
void logEvent(std::string_view name);

} // namespace analytics

namespace push {

void setUp();
void setInAppAlerts(bool shown);

/// Not owned; null for none.
void setListener(PushListener* listener);
/// The listener hears that the tag was taken.
void sendTag(const std::string& key, const std::string& value);
void registerForNotifications();

/// For hosts: a notification has arrived. The listener hears it inside the call, so that one that arrives while the
/// frame loop is stopped is known before the return to the foreground.
void deliver(bool active, const std::string& message, const std::string& additionalData);

} // namespace push
} // namespace engine
