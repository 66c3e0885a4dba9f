#pragma once

#include <string>

class QORNativeUtils {
public:
    /// Empty when the Java side gives none.
    static std::string getIdDevice();
};
