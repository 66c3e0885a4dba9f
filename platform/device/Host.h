#pragma once

#include "base/Time.h"
#include "device/Java.h"
#include "device/VideoDecoder.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

/// What the program around the library supplies. A host fills in what it has before it creates the application, and
/// changes nothing while other threads run; everything it leaves out has a harmless default. The book does not come
/// here, it asks device/Device.h.
struct Host {
    std::string assetRoot = ".";
    /// Without one, nothing is kept between runs.
    std::string dataFolder;

    int dpi = 264;
    /// Two lower-case letters.
    std::string language = "en";

    /// Values that override those of the build, such as the servers' addresses.
    std::map<std::string, std::string, std::less<>> configuration;

    /// The time since 1970. Default: the system's clock.
    std::function<std::chrono::milliseconds()> clock;

    /// Gets only addresses that passed the checks of device::openUrl. Must not hand them to a shell.
    std::function<void(const std::string& address)> openUrl;
    std::function<void(Seconds duration)> vibrate;

    std::shared_ptr<JavaSide> java;
    std::function<std::unique_ptr<VideoDecoder>()> createVideoDecoder;

    /// The book cannot start: show the message and leave the frame loop. Default: the message is logged.
    std::function<void(const std::string& message)> failStart;
};

Host& host();

} // namespace engine
