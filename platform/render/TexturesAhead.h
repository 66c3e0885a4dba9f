#pragma once

#include "render/PictureDecoder.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The textures of a scene to come, made from its pictures as they decode ahead, a few bands at a time, for the
/// loads of that scene: Texture::fromFile of such a file takes its texture as it is. What is left untaken goes with
/// it, the pictures still to decode or upload too. Main thread only.
class TexturesAhead : public Object {
public:
    /// Made at rest after those made before it, until its scene is built.
    explicit TexturesAhead(PictureDecoder::Batch pictures);
    ~TexturesAhead() override;

    /// The director calls it in every frame that leaves a scene alone on stage.
    static void makeSomeAtRest();

    /// Uploads the pictures that have decoded for about as long as making textures of that many bytes takes, and says
    /// how much of that it spent: all of it when a picture is left under way, or waits for the next call to begin. A
    /// picture begun in one call goes on in the next.
    std::size_t upload(std::size_t bytes);
    /// Its scene is being built now: the picture under way is finished, and what is still to decode comes before
    /// any picture of a later scene.
    void nowBuilding();
    /// Before it goes: what it holds of the pictures that the other's scene names too, by path as queued, made or not,
    /// becomes the other's.
    void handOver(TexturesAhead& to, const std::function<bool(std::string_view)>& named);

    /// The texture made ahead of that file, as it was queued, handed over once; else null.
    static Ref<Texture> take(std::string_view path);
    static bool holds(std::string_view path);
    /// The textures made, or being made, for a scene to come: not yet any scene's.
    static Texture::Usage held();

private:
    void finish();

    PictureDecoder::Batch pictures;
    std::string underWayPath;
    std::string underWayDamage;
    std::optional<Texture::Upload> underWay;
    std::vector<std::string> made;
};

} // namespace engine
