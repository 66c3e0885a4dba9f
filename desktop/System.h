#pragma once

#include "standin/JavaServices.h"

#include <filesystem>

namespace desktop {

/// "book" under XDG_DATA_HOME, or under that variable's standard default.
std::filesystem::path defaultDataFolder();

/// The code of the user's preferred language; "en" when there is none.
std::string systemLanguage();

/// Hands an address to xdg-open, as one argument and with no shell. When that cannot start, or later ends in failure,
/// says so on standard error, naming what (the address by default). False when it cannot start.
bool openAddress(const std::string& address, std::string_view what = {});

/// Opens the mail program with a draft. A mailto address cannot carry the attachment.
bool composeEmail(const standin::Email& email);

} // namespace desktop
