/*
 * Sorts the device into one of two classes by the diagonal of its screen and keeps the answer
 * until decide runs again.
 */
#include "Core/QORDevice.h"

#include "Core/QORConstants.h"
#include "base/Log.h"
#include "scene/Screen.h"

using namespace engine;

namespace {

std::string classOfScreen() {
    const Size frame = Screen::instance().frameSize();
    const double dpi = device::dpi();
    // Pixels over dots per inch: 1536 x 2048 at 264 dpi has a diagonal of 2560 / 264, about 9.7
    // inches, hence "ipad".
    const double inches = std::hypot(frame.width / dpi, frame.height / dpi);
    log("Screen inches {:f}", inches);
    return inches >= 7.0 ? "ipad" : "iphone";
}

std::string& decided() {
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static auto& deviceClass = *new std::string;
    return deviceClass;
}

} // namespace

std::string QORDevice::getCurrentDevice() {
    if (decided().empty())
        decide();
    return decided();
}

void QORDevice::decide() {
    decided() = QORConstants::deviceOverride.empty() ? classOfScreen() : QORConstants::deviceOverride;
}
