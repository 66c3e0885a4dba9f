/*
 * Holds a dictionary in memory and writes all of it to one property list whenever a set changes a
 * value. Loading decides whether the file may be written at all, and saving obeys that. Neither
 * takes the lock itself: the public methods that change the store hold it around them.
 */
#include "files/Settings.h"

#include "base/Log.h"
#include "files/FileSystem.h"
#include "files/PropertyList.h"

namespace engine {
namespace {

std::string prepareSettingsPath() {
    const std::string folder = files::writableFolder();
    if (folder.empty())
        return "";
    files::createFolder(folder);
    return folder + "settings.plist";
}

} // namespace

Settings::Settings(std::string path) : path(std::move(path)) {
    load();
}

Value Settings::value(std::string_view key, const Value& fallback) const {
    const std::lock_guard lock(mutex);
    const auto entry = values.find(key);
    return entry != values.end() ? entry->second : fallback;
}

bool Settings::contains(std::string_view key) const {
    return !value(key).isNull();
}

void Settings::set(std::string_view key, Value value) {
    set({{key, std::move(value)}});
}

void Settings::set(std::initializer_list<std::pair<std::string_view, Value>> changes) {
    const std::lock_guard lock(mutex);
    bool changed = false;
    for (const auto& [key, value] : changes) {
        // A new key starts as null here, so setting it to null counts as no change and writes
        // nothing.
        Value& stored = values[std::string(key)];
        changed = changed || stored != value;
        stored = value;
    }
    if (changed)
        save();
}

void Settings::reopen(std::string newPath) {
    const std::lock_guard lock(mutex);
    if (newPath == path)
        return;
    path = std::move(newPath);
    values.clear();
    hasWarned = false;
    load();
}

void Settings::load() {
    writes = files::openStore(path, [this](std::string_view bytes) {
                 const auto stored = parsePropertyList(bytes);
                 // A well-formed list whose top value is not a dictionary is refused too, and so
                 // treated as damaged.
                 if (!stored || !stored->is<Dictionary>())
                     return false;
                 values = stored->asDictionary();
                 return true;
             }) != files::StoreStart::InMemory;
}

void Settings::save() {
    // An empty path loads as a fresh store, which leaves `writes` true, so it needs its own test.
    if (path.empty() || !writes || writePropertyList(path, values))
        return;
    // Only the first failure for a path is logged; later changes still try to write.
    if (!std::exchange(hasWarned, true))
        log("Cannot write {}; the settings will not be kept", path);
}

Settings& settings() {
    static auto& instance = *new Settings(prepareSettingsPath());
    return instance;
}

void reopenSettings() {
    settings().reopen(prepareSettingsPath());
}

} // namespace engine
