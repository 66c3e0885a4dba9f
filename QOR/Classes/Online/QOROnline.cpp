#include "Online/QOROnline.h"

#include "Core/QORConstants.h"
#include "Core/QORDevice.h"
#include "Core/QORFileUtils.h"
#include "base/Log.h"
#include "base/MainThread.h"
#include "files/FileSystem.h"
#include "files/PropertyList.h"
#include "net/Url.h"
#include "render/Image.h"

#include <filesystem>
#include <set>

bool QOROnline::isPlainFileName(std::string_view name) {
    constexpr std::size_t longestName = 255;
    // The caches name the file too, so it has only characters that they keep as they are.
    return !name.empty() && name.size() <= longestName && !name.starts_with('.') &&
           name.find_first_of("/\\") == std::string_view::npos && engine::keepsText(name);
}

std::string QOROnline::contentAddress(std::string_view path) {
    const std::string server = QORConstants::contentServer();
    return server.empty() ? "" : server + std::string(path);
}

std::string QOROnline::pathSegment(std::string_view name) {
    return isPlainFileName(name) ? engine::percentEncoded(name) : "";
}

void QOROnline::get(std::string address, std::string tag, Download download, engine::http::Completion completion) {
    if (address.empty())
        return;
    engine::http::Request request{.url = address,
                                  .tag = std::move(tag),
                                  .lane = download.lane,
                                  .stallLimit = download.stallLimit,
                                  .sizeLimit = download.sizeLimit};
    engine::http::send(std::move(request), [address = std::move(address), completion = std::move(completion)](
                                               const engine::http::Response& response) {
        // A 204 or a 206 would be stored as an empty or a partial picture.
        if (response.succeeded() && response.status != 200) {
            engine::log("Could not download {}: the answer {} holds no whole body", address, response.status);
            if (completion)
                completion({.tag = response.tag, .error = "No whole body"});
            return;
        }
        if (response.status == 0)
            engine::log("Could not download {}: {}", address, response.error);
        else if (!response.succeeded())
            engine::log("Could not download {}: the server answered {}", address, response.status);
        if (completion)
            completion(response);
    });
}

bool QOROnline::fitsTheDevice(std::pair<int, int> size, std::string_view device) {
    const engine::Size design = device == "ipad" ? QORConstants::tabletDesign : QORConstants::phoneDesign;
    const auto side = static_cast<std::int64_t>(2 * std::max(design.width, design.height));
    const auto pixels = static_cast<std::int64_t>(2 * design.width * design.height);
    const auto [width, height] = std::pair<std::int64_t, std::int64_t>(size);
    return width <= side && height <= side && width * height <= pixels;
}

bool QOROnline::isShowable(std::string_view picture, std::string_view name) {
    const auto size = engine::Image::measure(picture);
    if (!size)
        return true;
    const std::string device = QORDevice::getCurrentDevice();
    if (!fitsTheDevice(*size, device)) {
        engine::log("Refused the picture {}: {} x {} is more than the {} takes", name, size->first, size->second,
                    device == "ipad" ? "tablet" : "phone");
        return false;
    }
    if (engine::Image::hasExcessData(picture)) {
        engine::log("Refused the picture {}: its data runs far past what {} x {} takes", name, size->first,
                    size->second);
        return false;
    }
    // Stored, it would cost seconds at every decode.
    if (engine::Image::hasTooManyScans(picture)) {
        engine::log("Refused the picture {}: it has more than 500 scans", name);
        return false;
    }
    return true;
}

bool QOROnline::isShowableFile(const std::string& path) {
    // Main thread only, as the pages that show them.
    static std::set<std::string> refused;
    if (refused.contains(path))
        return false;
    // Absent is said, or not, by whoever shows it.
    if (!engine::files::exists(path))
        return true;
    const auto bytes = engine::files::read(path);
    if (!bytes || isShowable(*bytes, std::filesystem::path(path).filename().string()))
        return true;
    refused.insert(path);
    return false;
}

void QOROnline::storeFile(std::string bytes, std::string path, std::string name,
                          std::function<void(bool success)> stored) {
    QORFileUtils::WriteToFileListener listener{[stored = std::move(stored)](const std::string&, bool success) {
        engine::postToMainThread([stored, success] { stored(success); });
    }};
    QORFileUtils::writeToFileAsync(std::move(bytes), std::move(path), std::move(name), std::move(listener));
}
