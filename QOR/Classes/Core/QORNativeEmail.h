#pragma once

#include <string>

class QORNativeEmail {
public:
    /// Opens the system's composer; `attachment` is a full path, or empty. False when there is no composer.
    static bool sendEmail(const std::string& recipient, const std::string& subject, const std::string& body,
                          const std::string& attachment);
};
