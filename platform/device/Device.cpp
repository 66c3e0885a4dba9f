/*
 * Answers the book's questions about the device from the Host and passes its requests on to it.
 * Requests that the host has no function for are still traced or logged.
 */
#include "device/Device.h"

#include "base/Log.h"
#include "device/Host.h"
#include "net/Url.h"

namespace engine::device {

std::chrono::milliseconds now() {
    if (host().clock)
        return host().clock();
    return duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
}

int dpi() {
    return host().dpi;
}

std::string language() {
    return host().language;
}

std::string configuration(std::string_view key, std::string_view fallback) {
    // The map's transparent comparison finds a string_view without building a string. An entry set
    // to an empty text still wins over the fallback.
    const auto entry = host().configuration.find(key);
    return entry != host().configuration.end() ? entry->second : std::string(fallback);
}

bool openUrl(std::string_view address) {
    if (!isUrlWithScheme(address, {"http", "https", "mailto", "market"}))
        return false;
    // Traced before the host is asked, and true is returned even if the host cannot open
    // addresses.
    trace("url", "{}", address);
    if (host().openUrl)
        host().openUrl(std::string(address));
    return true;
}

void vibrate(Seconds duration) {
    trace("vibrate", "{}", duration.count());
    if (host().vibrate)
        host().vibrate(duration);
}

void failStart(std::string_view message) {
    if (host().failStart)
        host().failStart(std::string(message));
    else
        log("{}", message);
}

} // namespace engine::device
