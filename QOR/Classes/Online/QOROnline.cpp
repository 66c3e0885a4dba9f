/*
 * Fetches feeds and pictures from the content server, decides which pictures a device may take,
 * and reads and writes the stored files. A download goes through get, then judgeDownload, then
 * storeFile; a stored picture comes back through loadStored, which applies the same refusalOf.
 * Judging and writing leave the main thread, and their outcomes are posted back to it. The shared
 * state is the set of refused paths, which loadStored fills and wasRefused reads, so both belong
 * to the main thread.
 */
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
#include "render/TextureCache.h"

#include <filesystem>
#include <set>

// The size counts bytes, not characters. Refusing a leading dot also rules out "." and "..", so a
// joined name cannot step out of its folder.
bool QOROnline::isPlainFileName(std::string_view name) {
    constexpr std::size_t longestName = 255;
    // The caches name the file too, so it has only characters that they keep as they are.
    return !name.empty() && name.size() <= longestName && !name.starts_with('.') &&
           name.find_first_of("/\\") == std::string_view::npos && engine::keepsText(name);
}

std::string QOROnline::contentAddress(std::string_view path) {
    const std::string server = QORConstants::contentServer();
    // Nothing is put between the two parts, so for a path such as "remoteAds_inApp/00.ads.json"
    // the configured server has to end in a slash.
    return server.empty() ? "" : server + std::string(path);
}

std::string QOROnline::pathSegment(std::string_view name) {
    return isPlainFileName(name) ? engine::percentEncoded(name) : "";
}

void QOROnline::get(std::string address, std::string tag, Download download, engine::http::Completion completion) {
    if (address.empty())
        return;
    // The request takes a copy of the address, because the callback below moves the original away
    // for its log lines.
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
            // Passes on only the tag and an error, without the status, so a handler that checks
            // for a 2xx sees a failure.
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
    // With a design of 1000 x 500, the limits are a side of 2000 and 1000000 pixels, so 2000 x 500
    // fits and 2000 x 501 does not. 64 bits keep the product of huge header sizes from
    // overflowing: 100000 x 100000 is past what 32 bits hold.
    const auto side = static_cast<std::int64_t>(2 * std::max(design.width, design.height));
    const auto pixels = static_cast<std::int64_t>(2 * design.width * design.height);
    const auto [width, height] = std::pair<std::int64_t, std::int64_t>(size);
    return width <= side && height <= side && width * height <= pixels;
}

std::string QOROnline::refusalOf(std::string_view picture, std::string_view name, std::string_view device) {
    const auto size = engine::Image::measure(picture);
    if (!size)
        return "";
    if (!fitsTheDevice(*size, device))
        return fmt::format("Refused the picture {}: {} x {} is more than the {} takes", name, size->first, size->second,
                           device == "ipad" ? "tablet" : "phone");
    if (engine::Image::hasExcessData(picture))
        return fmt::format("Refused the picture {}: its data runs far past what {} x {} takes", name, size->first,
                           size->second);
    return "";
}

void QOROnline::judgeDownload(std::string bytes, std::string name, std::function<void(Judged)> judged) {
    engine::runInBackground([bytes = std::move(bytes), name = std::move(name), judged = std::move(judged),
                             device = QORDevice::getCurrentDevice()]() mutable {
        // Both verdicts are taken before the bytes are moved into the outcome. Bytes that are no
        // picture have no refusal, so they arrive with isShowable true and isPicture false.
        const bool isPicture = engine::Image::measure(bytes).has_value();
        std::string refusal = refusalOf(bytes, name, device);
        // The posted lambda is not mutable, so its captures are const; through the shared pointer
        // it can still set the verdict and move the bytes out.
        engine::postToMainThread([judged = std::move(judged), refusal = std::move(refusal),
                                  outcome = std::make_shared<Judged>(Judged{std::move(bytes), isPicture})] {
            if (!refusal.empty())
                engine::log("{}", refusal);
            outcome->isShowable = refusal.empty();
            judged(std::move(*outcome));
        });
    });
}

namespace {

/// Main thread only, as the pages that show them.
std::set<std::string>& refusedPictures() {
    static auto& refused = *new std::set<std::string>;
    return refused;
}

} // namespace

bool QOROnline::wasRefused(const std::string& path) {
    return refusedPictures().contains(path);
}

engine::Subscription QOROnline::loadStored(const std::string& path, Absent absent,
                                           std::function<void(engine::Ref<engine::Texture>)> ready) {
    std::set<std::string>& refused = refusedPictures();
    const bool isThere = engine::files::exists(path);
    if (!isThere && absent == Absent::Said)
        engine::reportMissing(engine::Missing::File, engine::files::withinAssets(path));
    if (!isThere || refused.contains(path)) {
        // Later all the same, as when it is there.
        auto waiting = std::make_shared<std::function<void()>>([ready] { ready(nullptr); });
        // The returned subscription is the lasting owner of the call, so dropping it before the
        // post runs leaves the weak pointer empty and ready silent. The lock keeps the call alive
        // while it runs, even when ready drops the subscription itself.
        engine::postToMainThread([waiting = std::weak_ptr(waiting)] {
            if (const auto call = waiting.lock())
                (*call)();
        });
        return waiting;
    }
    const std::string name = std::filesystem::path(path).filename().string();
    return engine::TextureCache::instance().loadLater(
        path,
        [name, device = QORDevice::getCurrentDevice()](std::string_view bytes) {
            return refusalOf(bytes, name, device);
        },
        [path, ready = std::move(ready)](engine::TextureCache::Later later) {
            // The path is marked before ready runs, so that ready can already ask wasRefused, as
            // the ad page does. The insert reports true only for a new path, which keeps the log
            // to one line.
            if (!later.refusal.empty() && refusedPictures().insert(path).second)
                engine::log("{}", later.refusal);
            ready(std::move(later.texture));
        });
}

void QOROnline::storeFile(std::string bytes, std::string path, std::string name,
                          std::function<void(bool success)> stored) {
    QORFileUtils::WriteToFileListener listener{[stored = std::move(stored)](const std::string&, bool success) {
        engine::postToMainThread([stored, success] { stored(success); });
    }};
    QORFileUtils::writeToFileAsync(std::move(bytes), std::move(path), std::move(name), std::move(listener));
}
