#pragma once

#include "base/Event.h"
#include "render/PictureDecoder.h"
#include "render/Texture.h"

#include <functional>
#include <span>
#include <unordered_map>

namespace engine {

/// Shares one texture among all the users of a file.
class TextureCache {
public:
    static TextureCache& instance();

    /// Null when the file is missing (reported) or undecodable (logged); a failure is not remembered.
    Ref<Texture> load(std::string_view path);

    /// Starts decoding those of the files that are there and not cached, for the loads that follow while the batch
    /// lives. Reports nothing: the loads do.
    [[nodiscard]] PictureDecoder::Batch
    decodeAhead(std::span<const std::string> paths,
                PictureDecoder::Batch::For use = PictureDecoder::Batch::For::Building) const;
    /// The same for the loads until the end of the frame: a page's build and its entry.
    void decodeAheadThisFrame(std::span<const std::string> paths) const;

    /// What a picture whose cost nobody can tell, such as one from outside, comes to.
    struct Later {
        /// Null when the file is missing or undecodable, said as a load says it, or refused.
        Ref<Texture> texture;
        /// The judge's words, when it refused the picture; for the caller to say.
        std::string refusal;
    };
    /// Looks at a file's bytes, on the thread that reads them, and says why they may not be decoded; empty when they
    /// may.
    using Judge = std::function<std::string(std::string_view bytes)>;
    /// The texture of such a file, shared as a load's: the file is read, judged and decoded in the background, and
    /// the texture made at the start of a later frame, never inside this call, so that no frame waits for it.
    /// `ready` hears the outcome on the main thread, unless the subscription has been dropped, which leaves undone
    /// what is still to do. A file cached already is neither read nor judged again.
    [[nodiscard]] Subscription loadLater(std::string_view path, Judge judge, std::function<void(Later)> ready);

    /// Drops the textures that nothing else holds.
    void removeUnused();
    /// The same for the texture of that one file.
    void forget(std::string_view path);

private:
    std::unordered_map<std::string, Ref<Texture>> byFullPath;
};

} // namespace engine
