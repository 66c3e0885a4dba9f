#pragma once

#include "base/Event.h"
#include "net/Http.h"
#include "render/Texture.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

/// What the online managers share: their requests to the content server and the files they keep.
namespace QOROnline {

/// Not empty, at most 255 bytes, without "/" or "\", not beginning with "." and without characters that a cache cannot
/// hold (control characters, U+FFFE): safe to join to a folder, a name that a file can have and its cache can name,
/// and never one of the hidden names that the book keeps for itself (drafts of writes).
bool isPlainFileName(std::string_view name);

/// The content server's address of `path`, or empty when no server is configured.
std::string contentAddress(std::string_view path);

/// One segment of a request path from a name that a feed gave: percent-encoded. Empty when it is no plain file name.
std::string pathSegment(std::string_view name);

inline constexpr std::size_t feedSizeLimit = 1 << 20;
inline constexpr std::size_t imageSizeLimit = 16 << 20;

/// What a GET fetches: how large its answer may be, whether it may wait behind pictures, and how long it may hear
/// nothing.
struct Download {
    std::size_t sizeLimit;
    engine::http::Lane lane;
    engine::Seconds stallLimit = engine::http::defaultStallLimit;
};

/// The book waits for a feed's answer, so it never waits behind pictures.
inline constexpr Download feed{feedSizeLimit, engine::http::Lane::Prompt};
inline constexpr Download picture{imageSizeLimit, engine::http::Lane::Bulk};

/// Sends a GET. Its answer comes later on the main thread; status 0 means that no whole body came, also when the
/// address is refused before anything is sent (it is not http or https), and for a 2xx other than 200, which holds
/// no whole body either. Each failure, these and any answer other than a 2xx, is named in one log line. An empty
/// address, for no server, sends nothing and the completion never runs.
void get(std::string address, std::string tag, Download download, engine::http::Completion completion);

/// Whether a downloaded picture of that width and height is one that the device class ("ipad" or "iphone") takes.
/// Every downloaded picture is drawn at its own size or larger, so a screen shows at most its design area of one:
/// twice that in pixels, and twice the design's longer side, leave room for screens taller than the design.
bool fitsTheDevice(std::pair<int, int> size, std::string_view device);

/// Why a downloaded picture may not be stored on a device of that class, in the words of its log line; empty when it
/// may. One whose header gives more than the device class takes may not, nor a PNG whose data runs on far past what
/// its rows take. Judged without decoding: bytes that are no picture pass, as nothing would be decoded from them.
/// Callable from any thread.
std::string refusalOf(std::string_view picture, std::string_view name, std::string_view device);

/// A download as judged: its bytes, whether they are a PNG or JPEG at all, and whether they may be stored.
struct Judged {
    std::string bytes;
    bool isPicture = false;
    bool isShowable = false;
};
/// Judges the downloaded picture in the background, whatever that costs; `judged` hears the outcome later, on the
/// main thread. A refused one is named in one log line.
void judgeDownload(std::string bytes, std::string name, std::function<void(Judged)> judged);

/// The texture of the downloaded picture stored at `path`, judged as a download is, since an earlier build may have
/// stored it unjudged, and decoded in the background, so that no frame waits for it. `ready` hears it later, on the
/// main thread, or null when it cannot be shown: a refused one is named once a run, an undecodable one as its loader
/// says it, and a missing one as `absent` says. Nothing is heard once the subscription is dropped.
enum class Absent { Said, Quiet };
[[nodiscard]] engine::Subscription loadStored(const std::string& path, Absent absent,
                                              std::function<void(engine::Ref<engine::Texture>)> ready);

/// Whether `loadStored` has found the picture at `path` refused in this run.
bool wasRefused(const std::string& path);

/// Writes the bytes on a worker thread; `stored` hears the outcome later, on the main thread.
void storeFile(std::string bytes, std::string path, std::string name, std::function<void(bool success)> stored);

} // namespace QOROnline
