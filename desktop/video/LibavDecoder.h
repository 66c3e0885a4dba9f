#pragma once

#include "device/VideoDecoder.h"

#include <memory>

namespace desktop {

/// A decoder for whatever local video files libav can read.
std::unique_ptr<engine::VideoDecoder> createLibavDecoder();

} // namespace desktop
