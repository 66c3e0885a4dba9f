#pragma once

#include <string>

/// The menu's two e-mails, handed to the system's composer.
class QOREmail {
public:
    /// Recommends the book, in the device's language when the book has it, else in English. False when there is no
    /// composer.
    static bool sendSocialShareEmail();
    /// Its subject names the book and the kind of device.
    static bool sendEmailTo(const std::string& address);
};
