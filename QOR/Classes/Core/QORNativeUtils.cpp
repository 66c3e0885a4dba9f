/*
 * Asks the Java side for the id on each call.
 */
#include "Core/QORNativeUtils.h"

#include "device/Java.h"

std::string QORNativeUtils::getIdDevice() {
    return engine::callJava<std::string>({"org/qor/cpp/QORNativeUtils", "getIdDevice", "()Ljava/lang/String;"});
}
