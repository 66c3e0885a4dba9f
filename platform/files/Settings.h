#pragma once

#include "files/Value.h"

#include <mutex>

namespace engine {

/// A key-value store that is written through to one file at every change. Callable from any thread.
class Settings {
public:
    /// A damaged file is set aside under a name that no earlier one has, and the store starts empty. A file that cannot
    /// be read is left as it is; then, as with an empty path or one that cannot be written, the values last for this
    /// run only.
    explicit Settings(std::string path);

    /// settings().value("currentPage").asInt(), settings().value("music", true).asBool()
    Value value(std::string_view key, const Value& fallback = {}) const;
    bool contains(std::string_view key) const;

    void set(std::string_view key, Value value);
    /// In one write, so that a killed process leaves all of them or none.
    void set(std::initializer_list<std::pair<std::string_view, Value>> changes);

    /// Forgets the values and reads those of another file; nothing when it is this store's own.
    void reopen(std::string newPath);

private:
    void load();
    void save();

    std::string path;
    mutable std::mutex mutex;
    Dictionary values;
    bool hasWarned = false;
    /// False when the file is there but could not be read.
    bool writes = true;
};

/// The application's store, in the writable folder; opened on first use.
Settings& settings();
/// For a host that has given the library another data folder: the store moves to the file there.
void reopenSettings();

} // namespace engine
