/*
 * Carries one banner from the banner list to the menu as plain strings, all of them empty in a
 * default-made one.
 */
#pragma once

#include <string>

/// One banner as the menu shows it.
class QORBannerImageModel {
public:
    QORBannerImageModel() = default;
    // All five are strings, so a swapped pair would still compile: keep to the order.
    QORBannerImageModel(std::string imageName, std::string fileName, std::string path, std::string source,
                        std::string link)
        : imageName(std::move(imageName)),
          fileName(std::move(fileName)),
          path(std::move(path)),
          source(std::move(source)),
          link(std::move(link)) {}

    const std::string& getPath() const { return path; }
    /// With the menu's attribution already applied.
    const std::string& getLink() const { return link; }

    // The banner's key in its list, by which `leaveOut` finds it again.
    std::string imageName;
    std::string fileName;
    std::string path;
    std::string source;
    std::string link;
};
