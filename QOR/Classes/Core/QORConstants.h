#pragma once

#include "QORBuildConfiguration.h"
#include "base/Geometry.h"
#include "device/Device.h"

namespace QORConstants {

/// The design areas of the two device classes, in points.
inline constexpr engine::Size tabletDesign{1536, 2048};
inline constexpr engine::Size phoneDesign{640, 1136};

inline const std::string musicEvent = "event:/Duskfolio2/Duskfolio2";
inline const std::string blackImage = "Images/blackSolid.jpg";
inline const std::string shareImage = "Images/socialImage.jpg";
inline const std::string shareLink = shareLinkBase + "?pid=Share_Duskfolio2";

inline std::string sponsorshipPage(std::string_view language) {
    return website + (language == "es" ? "/es/sponsorship-es/" : "/en/sponsorship/");
}

/// Ends in "/"; empty when there is none. A host may set it under "content-server".
inline std::string contentServer() {
    const std::string address = engine::device::configuration("content-server", defaultContentServer);
    return address.empty() || address.ends_with('/') ? address : address + '/';
}

/// Ends in "/"; empty when there is none. A host may set it under "education-server".
inline std::string educationServer() {
    const std::string address = engine::device::configuration("education-server", defaultEducationServer);
    return address.empty() || address.ends_with('/') ? address : address + '/';
}

/// Where the reading-time log is posted; empty without an education server.
inline std::string trackingAddress() {
    const std::string server = educationServer();
    return server.empty() ? server : server + "tracking/track";
}

} // namespace QORConstants
