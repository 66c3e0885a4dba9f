#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <span>
#include <string>
#include <vector>

struct sf_private_tag;

namespace engine::audio {

struct StereoGain {
    float left = 0;
    float right = 0;

    bool operator==(const StereoGain&) const = default;
};

/// A sound file being decoded piece by piece and resampled to the mixer's rate.
class Stream {
public:
    /// Later streams take their buffers from this block. Only the first call counts.
    static void usePool(std::span<std::byte> block);

    /// Null, after reporting why, when the file is missing or holds no mono or stereo sound.
    static std::unique_ptr<Stream> open(std::string_view path, bool loops = false, float pitch = 1);

    bool loops() const { return isLooping; }

    /// Adds the next frames to the buffer while the gain slides from one value to the other. False once the sound
    /// has ended.
    bool mixInto(std::span<float> stereo, StereoGain from, StereoGain to);

private:
    using File = std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)>;

    Stream(File file, std::string name, std::int64_t length, int channels, double step, bool loops);

    bool refill();
    /// Once the end is reached: a file that ends early or fails to decode is damaged, and worth a line of the log.
    void checkWhole();

    File file;
    std::string name;
    /// In frames, as the file's header gives it.
    std::int64_t length;
    std::int64_t decoded = 0;
    int channels;
    /// Frames of the file for each frame of the mix.
    double step;
    bool isLooping;
    /// Begins with the last frame of the piece before, so that interpolation runs across pieces and loop points.
    std::pmr::vector<float> piece;
    std::size_t framesInPiece = 1;
    double position = 1;
};

} // namespace engine::audio
