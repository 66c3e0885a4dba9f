#pragma once

#include "base/Time.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {

/// Decodes the pictures of one video file. Supplied by the host, as codecs are too heavy for the library.
class VideoDecoder {
public:
    enum class Result { NewFrame, SameFrame, Ended, Failed };

    virtual ~VideoDecoder() = default;

    /// False when the file holds no video that can be played.
    virtual bool open(const std::string& fullPath) = 0;

    /// In pixels, once opened.
    virtual int width() const = 0;
    virtual int height() const = 0;

    /// Advances to the frame that shows at `time`, which never goes back. Only a new frame is written to `rgba`:
    /// width * height * 4 bytes, top row first.
    virtual Result decode(Seconds time, std::span<std::uint8_t> rgba) = 0;
};

} // namespace engine
