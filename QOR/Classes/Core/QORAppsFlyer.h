#pragma once

#include <string>

/// The attribution service of the Java side.
class QORAppsFlyer {
public:
    static void pageGate(const std::string& text);
};
