#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

/// Hears the log and everything else that the layer does and a reader would notice: a word ("log", "missing",
/// "sound", ...) and its details. Called on the thread of the event, one call at a time.
using Observer = std::function<void(std::string_view word, std::string_view details)>;

/// Without an observer, log lines and missing things go to standard error.
void setObserver(Observer observer);

void notifyObserver(std::string_view word, std::string_view details);

/// Tells the observer of an event: trace("sound", "{} once", path).
template <class... Args>
void trace(std::string_view word, fmt::format_string<Args...> format, Args&&... args) {
    notifyObserver(word, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    notifyObserver("log", fmt::format(format, std::forward<Args>(args)...));
}

enum class Missing { File, Reader, Node, Animation, Skin, Bone, Event };

/// Reports that something the book asked for is not there, once for each name.
void reportMissing(Missing kind, std::string_view name);

} // namespace engine
