/*
 * Offers path helpers and guarded file work for stores in the data folder. Failures are logged or
 * returned as false or 0. A store folder is checked and made first, then cleared of files that its
 * cache does not name; writes run either inside the call or in turn on the writer's thread.
 */
#include "Core/QORFileUtils.h"

#include "base/Log.h"
#include "files/FileSystem.h"
#include "files/Writer.h"

#include <filesystem>

std::string QORFileUtils::getFileExt(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    // "a/b.tar.gz" gives "gz". Without a dot, npos must be caught first, as npos + 1 wraps to 0
    // and would return the whole path.
    return std::string(dot == std::string_view::npos ? "" : path.substr(dot + 1));
}

std::string QORFileUtils::getFileNameFromPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // A path that ends in "/" gives an empty name.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool QORFileUtils::createStoreFolder(std::string_view path) {
    if (engine::files::writableFolder().empty()) {
        engine::log("There is no data folder: nothing is stored in {}", path);
        return false;
    }
    // Checked before the folder is made, so that no folder is created outside the data folder.
    if (!engine::files::isWritableFolder(path)) {
        engine::log("{} leads outside the data folder: nothing is stored there", path);
        return false;
    }
    if (!engine::files::createFolder(path)) {
        engine::log("Cannot create {}: nothing is stored there", path);
        return false;
    }
    return true;
}

void QORFileUtils::removeLeftovers(std::string_view folder, const std::set<std::string, std::less<>>& named) {
    std::error_code error;
    // Paths are gathered first and deleted after the loop, since it is unspecified whether an
    // iterator notices changes to its directory under way.
    std::vector<std::string> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder), error)) {
        const std::string name = entry.path().filename().string();
        // The set must hold bare file names, not paths; a full path in it would match nothing, and
        // its file would be deleted.
        if (!entry.is_directory(error) && !name.starts_with('.') && !named.contains(name))
            leftovers.push_back(entry.path().string());
    }
    std::size_t removed = 0;
    for (const std::string& path : leftovers)
        removed += engine::files::remove(path) ? 1 : 0;
    if (removed > 0)
        engine::log("Deleted {} files of {} that its cache does not name", removed, folder);
}

std::uintmax_t QORFileUtils::sizeOf(std::string_view path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(std::filesystem::path(path), error);
    // On failure file_size returns the largest value of its type, which would pass for a huge
    // file; hence the 0.
    return error ? 0 : size;
}

bool QORFileUtils::writeToFile(std::string_view data, std::string_view path) {
    const bool written = engine::files::write(path, data);
    if (!written)
        engine::log("can not create file {}", path);
    return written;
}

void QORFileUtils::writeToFileAsync(std::string data, std::string path, std::string name,
                                    WriteToFileListener listener) {
    // A copy for the write, because the callback takes over path for its log line.
    std::string target = path;
    engine::files::writeInTurn(
        std::move(target), std::move(data),
        [path = std::move(path), name = std::move(name), listener = std::move(listener)](bool written) {
            if (!written)
                engine::log("can not create file {}", path);
            // The listener may be left empty. It is held by value, so it outlives the caller's
            // own.
            if (listener.onWriteFinished)
                listener.onWriteFinished(name, written);
        });
}
