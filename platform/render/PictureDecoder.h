#pragma once

#include "base/Event.h"
#include "render/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A picture decoded, premultiplied and looked over, ready to be uploaded.
struct DecodedPicture {
    Image image;
    Texture::Ink ink;
};

/// Decodes pictures before they are loaded, on threads of its own (the processors but one, at most 8; two of them at
/// most for scenes to come), so that a page's pictures decode side by side while the main thread builds the page and
/// uploads them. Main thread only.
class PictureDecoder {
public:
    static PictureDecoder& instance();
    static int threadCount();

    struct Job;

    /// Pictures queued together and forgotten, unless taken, when it ends.
    class Batch {
    public:
        enum class For {
            /// A scene being built, whose loads follow at once.
            Building,
            /// A scene that may be built later. Its pixels wait longer, beside everything on stage, so they have a
            /// bound of their own; a picture beyond it is left for the loads, and nothing waits for a later one.
            Later,
        };

        explicit Batch(For use = For::Building) : use(use) {}
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        Batch(Batch&&) = default;
        Batch& operator=(Batch&&) = delete;
        ~Batch();

        /// Queues the file unless it is queued already, to be taken by the same path. Reports nothing.
        void add(const std::string& path);

        /// Its scene is being built now: what has not started decodes before any picture of a later scene.
        void nowBuilding();

        /// Hands those of its pictures that the other batch's scene names too, by path as queued, over to it, in
        /// whatever state they are, so that they live as long as that batch.
        void handOver(Batch& to, const std::function<bool(std::string_view)>& named);

        /// Hands over a picture of the batch that has decoded well, with its path as queued, to be made into a
        /// texture ahead of its load; its pixels stay counted within the batch's bound while the batch lives. Null
        /// when none is ready yet; a failure stays for its load to report.
        std::optional<std::pair<std::string, DecodedPicture>> takeDecoded();

    private:
        For use;
        std::vector<std::shared_ptr<Job>> queued;
    };

    /// The picture queued for this path, waited for, or else decoded here; a missing file is reported, an
    /// undecodable one logged, as by Image::fromFile.
    std::optional<DecodedPicture> take(std::string_view path);

    /// For tools that watch what is decoded ahead, sent on the main thread with the path as queued: each picture
    /// taken, and whether it was queued; each queued picture that its batch forgot untaken.
    Event<std::string_view, bool> taken;
    Event<std::string_view> forgotten;

    /// The pictures of later scenes, whether queued now or since taken over by a scene being built and not yet taken.
    struct Ahead {
        int pending = 0; ///< Still to decode.
        int decoded = 0; ///< Held.
        std::size_t bytes = 0;
    };
    Ahead ahead();

private:
    struct Queue;

    PictureDecoder() = default;
    Queue* running();

    Queue* queue = nullptr;
};

} // namespace engine
