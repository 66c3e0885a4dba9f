/*
 * Shows the system's alert through Java and brings the reader's choice back. Java returns an id
 * for the alert, and the callback waits under it until alertDidDismiss names that id. The report
 * is passed on to the main thread, where the entry is taken out and run, so alerts with a callback
 * must be shown from that thread too.
 */
#include "Core/QORNativeAlert.h"

#include "base/MainThread.h"
#include "device/Java.h"

namespace {

constexpr engine::JavaMethod showNativeAlert{
    "org/qor/cpp/QORNativeAlert", "showNativeAlert",
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"};

struct PendingAlert {
    int tag;
    QORNativeAlert::Callback callback;
};

/// By alert id. Main thread only.
std::map<std::string, PendingAlert>& pendingAlerts() {
    // Never deleted, so the map stays usable while other statics are destroyed at exit.
    static auto& alerts = *new std::map<std::string, PendingAlert>;
    return alerts;
}

// The numbers differ from the enum's own: a plain cast would turn Java's -1, the positive button,
// into Negative.
QORNativeAlert::ButtonType buttonType(int index) {
    using enum QORNativeAlert::ButtonType;
    return index == -1 ? Positive : index == -2 ? Negative : Other;
}

} // namespace

void QORNativeAlert::show(const std::string& title, const std::string& message, const std::string& button) {
    showWithCallback(title, message, button, "", "", 0, nullptr);
}

void QORNativeAlert::showWithCallback(const std::string& title, const std::string& message, const std::string& button1,
                                      const std::string& button2, const std::string& button3, int tag,
                                      Callback callback) {
    const auto id = engine::callJava<std::string>(showNativeAlert, title, message, button1, button2, button3);
    // Without an id no dismissal could find the entry. An id that comes again replaces the older
    // callback.
    if (callback && !id.empty())
        pendingAlerts().insert_or_assign(id, PendingAlert{tag, std::move(callback)});
}

void QORNativeAlert::alertDidDismiss(const std::string& alertId, int button) {
    engine::postToMainThread([alertId, button] {
        // Taken out first: the callback may show another alert that gets the same id.
        if (const auto alert = pendingAlerts().extract(alertId))
            alert.mapped().callback(alert.mapped().tag, buttonType(button));
    });
}

void QORNativeAlert::forgetPending() {
    pendingAlerts().clear();
}
