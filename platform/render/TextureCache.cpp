/*
 * Maps full paths to shared textures, so that different spellings of a path that resolve alike
 * share one entry. A plain load looks in the map, then makes the texture on the spot; a later load
 * reads, judges and decodes in the background and returns to the main thread for the upload and
 * the map. The map has no lock, so only the main thread may touch it. Each entry holds a reference
 * of its own, and stays until a removal finds that nobody else has one.
 */
#include "render/TextureCache.h"

#include "base/Log.h"
#include "base/MainThread.h"
#include "files/FileSystem.h"

#include <atomic>

namespace engine {

TextureCache& TextureCache::instance() {
    static auto& cache = *new TextureCache;
    return cache;
}

Ref<Texture> TextureCache::load(std::string_view path) {
    const std::string fullPath = files::fullPath(path);
    if (fullPath.empty()) {
        reportMissing(Missing::File, files::withinAssets(path));
        return nullptr;
    }
    if (const auto known = byFullPath.find(fullPath); known != byFullPath.end())
        return known->second;

    Ref<Texture> texture = Texture::fromFile(fullPath);
    if (texture)
        byFullPath.emplace(fullPath, texture);
    return texture;
}

PictureDecoder::Batch TextureCache::decodeAhead(std::span<const std::string> paths,
                                                PictureDecoder::Batch::For use) const {
    PictureDecoder::Batch batch(use);
    for (const std::string& path : paths)
        // A skeleton's atlas pages are held outside the cache.
        if (std::string fullPath = files::fullPath(path);
            !fullPath.empty() && !byFullPath.contains(fullPath) && !Texture::isHeld(fullPath))
            batch.add(fullPath);
    return batch;
}

namespace {

// Wraps the batch in an Object, which is what the frame's holds take; the batch ends when that
// hold is released.
struct QueuedPictures : Object {
    explicit QueuedPictures(PictureDecoder::Batch batch) : batch(std::move(batch)) {}
    PictureDecoder::Batch batch;
};

} // namespace

void TextureCache::decodeAheadThisFrame(std::span<const std::string> paths) const {
    holdUntilFrameEnd(makeRef<QueuedPictures>(decodeAhead(paths)).get());
}

namespace {

/// Whoever waits for a picture made later. Shared with the background; the main thread alone calls or drops `ready`.
struct Waiting {
    std::function<void(TextureCache::Later)> ready;
    std::atomic<bool> abandoned = false;

    /// Once: the listener may drop its subscription as it hears.
    void hand(TextureCache::Later later) {
        // Emptied before the call, so that a listener dropping its subscription makes ~Waiter
        // clear an empty function, not the one still running.
        if (!abandoned && ready)
            std::exchange(ready, nullptr)(std::move(later));
    }
};

/// What the subscription holds: dropping it abandons the wait.
struct Waiter {
    explicit Waiter(std::shared_ptr<Waiting> waiting) : waiting(std::move(waiting)) {}
    // The destructor of a copy would abandon a wait that the original still wants.
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;

    std::shared_ptr<Waiting> waiting;

    ~Waiter() {
        waiting->abandoned = true;
        waiting->ready = nullptr;
    }
};

} // namespace

Subscription TextureCache::loadLater(std::string_view path, Judge judge, std::function<void(Later)> ready) {
    auto waiting = std::make_shared<Waiting>();
    waiting->ready = std::move(ready);
    // The job and the posted closures share the Waiting but never the Waiter, so the returned
    // subscription alone decides when the wait ends.
    auto waiter = std::make_shared<Waiter>(waiting);
    const std::string fullPath = files::fullPath(path);
    if (const auto known = byFullPath.find(fullPath); !fullPath.empty() && known != byFullPath.end()) {
        // Posted although the texture is at hand, so that `ready` cannot run before the caller has
        // its subscription. The closure's own reference makes the count at least 2, so
        // removeUnused passes the entry over meanwhile.
        postToMainThread([waiting, texture = known->second] { waiting->hand({.texture = texture}); });
        return waiter;
    }
    runInBackground([this, waiting, path = std::string(path), fullPath, judge = std::move(judge)] {
        // Said on the main thread, as a load says it.
        const auto fail = [&](std::function<void()> say) {
            postToMainThread([waiting, say = std::move(say)] {
                if (!waiting->abandoned)
                    say();
                waiting->hand({});
            });
        };
        if (waiting->abandoned)
            return;
        // Quiet, as the main thread says what failed. As the decoders read ahead: at most a gigabyte.
        const std::optional<std::string> bytes =
            fullPath.empty() ? std::nullopt : files::readQuietly<std::string>(fullPath, std::size_t{1} << 30);
        // No bytes means either an unresolved path or a failed read; the closure resolves the path
        // again to tell which of the two to say.
        if (!bytes)
            return fail([path] {
                if (files::fullPath(path).empty())
                    reportMissing(Missing::File, files::withinAssets(path));
                else
                    log("Cannot read {}", files::withinAssets(path));
            });
        // No judge, like an empty answer, lets the picture through to the decoder.
        if (std::string refusal = judge ? judge(*bytes) : ""; !refusal.empty())
            return postToMainThread([waiting, refusal = std::move(refusal)] { waiting->hand({.refusal = refusal}); });
        if (waiting->abandoned)
            return;
        // Dropped meanwhile, it stops early where the decoder can.
        std::optional<Image> image = Image::decode(*bytes, &waiting->abandoned);
        if (!image)
            return fail([path] { Image::logUndecodable(path); });
        Texture::Ink ink = Texture::inkOf(*image);
        // Shared, so that copying the closure does not copy the pixels.
        auto decoded = std::make_shared<DecodedPicture>(DecodedPicture{std::move(*image), std::move(ink)});
        postToMainThread([this, waiting, path, fullPath, decoded] {
            if (waiting->abandoned)
                return;
            // A new slot starts null and must be filled before this block ends, because
            // removeUnused dereferences every entry. If another load filled it during the
            // decoding, that texture is handed out and these pixels are dropped.
            Ref<Texture>& cached = byFullPath[fullPath];
            if (!cached) {
                Image::logDamage(path, decoded->image.damage());
                Texture::Upload upload(fullPath, std::move(decoded->image), std::move(decoded->ink));
                // Without a limit all the bands go in this one call, so the texture is whole
                // before anyone receives it.
                upload.send(SIZE_MAX);
                cached = upload.texture();
                cached->keepOffItsFile();
            }
            waiting->hand({.texture = cached});
        });
    });
    return waiter;
}

void TextureCache::removeUnused() {
    // A count of 1 is the map's own reference.
    std::erase_if(byFullPath, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::forget(std::string_view path) {
    // An unresolved path gives an empty key, which no entry has, so nothing is erased.
    if (const auto known = byFullPath.find(files::fullPath(path));
        known != byFullPath.end() && known->second->referenceCount() == 1)
        byFullPath.erase(known);
}

} // namespace engine
