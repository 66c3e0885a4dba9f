/*
 * Gives the trace a started sound's asset path and whether it loops.
 */
#pragma once

#include "base/Log.h"
#include "files/FileSystem.h"

namespace engine::audio {

inline void traceStart(std::string_view path, bool loops) {
    trace("sound", "{} {}", files::withinAssets(path), loops ? "loop" : "once");
}

} // namespace engine::audio
