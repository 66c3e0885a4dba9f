#pragma once

#include "standin/JavaServices.h"

#include <filesystem>

namespace desktop {

/// "book" under XDG_DATA_HOME, or under that variable's standard default.
std::filesystem::path defaultDataFolder();

/// The code of the user's preferred language; "en" when there is none.
std::string systemLanguage();

/// Hands an address to the desktop's opener, as one argument and with no shell.
bool openAddress(const std::string& address);

/// Opens the mail program with a draft. A mailto address cannot carry the attachment.
bool composeEmail(const standin::Email& email);

} // namespace desktop
