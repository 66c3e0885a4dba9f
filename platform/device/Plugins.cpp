/*
 * Notes in one record which plugins were set up and what they were told, for pluginRecord to show.
 * Analytics events go to the trace, and push tags and notifications to a single listener.
 */
#include "device/Plugins.h"

#include "base/Log.h"

namespace engine {
namespace {

PluginRecord& record() {
    static auto& instance = *new PluginRecord;
    return instance;
}

// Not owned: a listener must be replaced or set to null here before it is destroyed.
PushListener* pushListener = nullptr;

} // namespace

const PluginRecord& pluginRecord() {
    return record();
}

void social::setUp() {
    record().isSocialSetUp = true;
}

void analytics::setUp() {
    record().isAnalyticsSetUp = true;
    // Setting up also opens the first session.
    startSession();
}

void analytics::startSession() {
    record().isSessionOpen = true;
}

void analytics::endSession() {
    record().isSessionOpen = false;
}

void analytics::logEvent(std::string_view name) {
    trace("analytics", "{}", name);
}

void push::setUp() {
    record().isPushSetUp = true;
}

void push::setInAppAlerts(bool shown) {
    record().showsInAppAlerts = shown;
}

void push::setListener(PushListener* listener) {
    pushListener = listener;
}

void push::sendTag(const std::string& key, const std::string& value) {
    record().pushTags[key] = value;
    // The listener hears of success at once, inside this call. Without one the tag is still
    // recorded.
    if (pushListener)
        pushListener->onSendTag(true, key, value);
}

void push::registerForNotifications() {
    record().isRegisteredForPush = true;
}

void push::deliver(bool active, const std::string& message, const std::string& additionalData) {
    // Without a listener the notification is dropped, not kept for a later one.
    if (pushListener)
        pushListener->onNotification(active, message, additionalData);
}

} // namespace engine
