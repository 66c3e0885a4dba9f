#pragma once

#include "net/Http.h"

#include <functional>
#include <string>
#include <string_view>

/// What the online managers share: their requests to the content server and the files they keep.
namespace QOROnline {

/// Not empty, no "/" or "\", not "." or "..": safe to join to a folder.
bool isPlainFileName(std::string_view name);

/// The content server's address of `path`, or empty when no server is configured.
std::string contentAddress(std::string_view path);

/// One segment of a request path from a name that a feed gave: percent-encoded. Empty when it is no plain file name.
std::string pathSegment(std::string_view name);

/// Sends a GET. Its answer comes later on the main thread; status 0 means that none came. An empty address, or one
/// that is not http or https, sends nothing and the completion never runs.
void get(std::string address, std::string tag, std::size_t sizeLimit, engine::http::Completion completion);

/// Writes the bytes on a worker thread; `stored` hears the outcome later, on the main thread.
void storeFile(std::string bytes, std::string path, std::string name, std::function<void(bool success)> stored);

inline constexpr std::size_t feedSizeLimit = 1 << 20;
inline constexpr std::size_t imageSizeLimit = 16 << 20;

} // namespace QOROnline
