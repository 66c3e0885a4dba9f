#pragma once

#include "base/Time.h"

#include <string>
#include <string_view>

namespace engine::device {

/// The time since 1970 on the host's clock, which may be a virtual one. Never read the system's clock instead.
std::chrono::milliseconds now();

int dpi();

/// The code of the device's language, such as "en".
std::string language();

/// What the host has set under `key`, or else `fallback`.
std::string configuration(std::string_view key, std::string_view fallback = {});

/// Hands an http, https, mailto or market address to the system. Feeds and pushes supply addresses, so any other, or
/// an empty one, does nothing and gives false.
bool openUrl(std::string_view address);

void vibrate(Seconds duration);

/// Tells the host that the book cannot start, and why. Returns; the caller then shows nothing.
void failStart(std::string_view message);

} // namespace engine::device
