#pragma once

#include <string>

class QORDevice {
public:
    /// "ipad" from a diagonal of 7 inches up, else "iphone". The first call decides, so the frame size must be known.
    static std::string getCurrentDevice();
};
