/*
 * Passes words and details to one observer, or to standard error without one. A single mutex
 * guards the observer and the set of reported names, and stays held while the observer runs, which
 * makes the calls come one at a time.
 */
#include "base/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace engine {
namespace {

struct Journal {
    // Recursive because reportMissing holds it while it calls notifyObserver, and because an
    // observer may log something itself.
    std::recursive_mutex mutex;
    Observer observer;
    std::set<std::string> reportedMissing;
};

Journal& journal() {
    // Never destroyed: worker threads may still log while the process exits.
    static auto& instance = *new Journal;
    return instance;
}

} // namespace

void setObserver(Observer observer) {
    const std::lock_guard lock(journal().mutex);
    journal().observer = std::move(observer);
}

void notifyObserver(std::string_view word, std::string_view details) {
    const std::lock_guard lock(journal().mutex);
    if (journal().observer)
        journal().observer(word, details);
    else if (word == "log" || word == "missing")
        std::fputs(fmt::format("{}{}\n", word == "log" ? "" : "missing ", details).c_str(), stderr);
}

void reportMissing(Missing kind, std::string_view name) {
    // In the order of the enumerators of Missing, which index it.
    static constexpr std::array kinds{"file", "reader", "node", "animation", "skin", "bone", "event"};
    const std::string details = fmt::format("{} {}", kinds[static_cast<std::size_t>(kind)], name);

    const std::lock_guard lock(journal().mutex);
    // The kind is part of the key: a node and a bone that are both called "tail" are reported once
    // each.
    if (journal().reportedMissing.insert(details).second)
        notifyObserver("missing", details);
}

} // namespace engine
