/*
 * Reads the tilt through the Java class, with one call for each axis, and swaps the axes for the
 * screen.
 */
#include "Core/QORGyroscope.h"

#include "base/Log.h"
#include "device/Java.h"

namespace {

constexpr std::string_view javaClass = "org/qor/cpp/QORGyroscope";

float reading(std::string_view method) {
    return engine::callJava<float>({javaClass, method, "()F"});
}

} // namespace

void QORGyroscope::startGyroscope() {
    engine::callJava({javaClass, "startGyroscope", "()V"});
}

void QORGyroscope::stopGyroscope() {
    engine::callJava({javaClass, "stopGyroscope", "()V"});
}

engine::Vec2 QORGyroscope::getData() {
    const float x = reading("getDataX");
    const float y = reading("getDataY");
    reading("getDataZ");
    engine::log("value x: {:f}, value y: {:f}", x, y);
    // Readings of x = 0.2 and y = 0.5 give (0.5, 0.2); the z reading is dropped.
    return {y, x};
}
