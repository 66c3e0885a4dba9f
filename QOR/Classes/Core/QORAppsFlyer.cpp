/*
 * Forwards the text to a Java method that returns nothing.
 */
#include "Core/QORAppsFlyer.h"

#include "device/Java.h"

void QORAppsFlyer::pageGate(const std::string& text) {
    engine::callJava({"org/qor/cpp/QORAppsFlyer", "pageGate", "(Ljava/lang/String;)V"}, text);
}
