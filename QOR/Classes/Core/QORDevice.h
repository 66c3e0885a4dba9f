#pragma once

#include <string>

class QORDevice {
public:
    /// "ipad" from a diagonal of 7 inches up, else "iphone", as decided at the last start.
    static std::string getCurrentDevice();
    /// At each start, once the frame size is known: an activity made again in the same process may have another
    /// screen.
    static void decide();
};
