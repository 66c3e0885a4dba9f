#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Files of the asset tree and of the writable folder; the host says where the two are. Paths that start with
/// "file:///android_asset" lead to the root of the asset tree, and so do relative search paths. Callable from any
/// thread.
namespace engine::files {

/// Where settings and caches go. Ends in "/"; empty when the host has given none.
std::string writableFolder();

/// Appends a folder in which relative paths are looked for. The asset root itself is always tried first.
void addSearchPath(std::string_view folder);

/// Names the folder of the screen's own variants, found at the top of a search path or beside the plain file.
void setResolutionFolder(std::string_view name);

/// The absolute path of the file, or "" when it is not there. Reports nothing.
std::string fullPath(std::string_view path);

/// Reports nothing.
bool exists(std::string_view path);

/// The path as seen from the asset root, for the log; a path that leads elsewhere comes back unchanged.
std::string withinAssets(std::string_view path);

/// The path up to and with its last "/", to which the name of a file beside it is added; "" when it has none.
std::string folderOf(std::string_view path);

/// The file's bytes. A file that is not there is reported as missing, an unreadable one is logged.
std::optional<std::string> read(std::string_view path);

/// Reads the whole regular file at that absolute path into the room that `room` makes for its size, and reports
/// nothing. False when it is no regular file, is larger than `largest` or cannot be read whole. Like every file that
/// the library opens, it is closed on exec, so that no program started meanwhile holds it.
bool readWhole(const std::string& fullPath, std::size_t largest, const std::function<char*(std::size_t size)>& room);

/// The same into bytes of that type, which have `resize` and `data`.
template <class Bytes>
std::optional<Bytes> readQuietly(const std::string& fullPath, std::size_t largest = SIZE_MAX) {
    Bytes bytes;
    const auto room = [&bytes](std::size_t size) {
        bytes.resize(size);
        return reinterpret_cast<char*>(bytes.data());
    };
    return readWhole(fullPath, largest, room) ? std::optional(std::move(bytes)) : std::nullopt;
}

// The operations below take a relative path from the writable folder, and leave reporting to their caller.

/// Whether files may be written to and deleted from that folder: where it really lies, through links and "..", it is
/// the writable folder or inside it, and not in the asset tree. Writing, creating and deleting all keep to it.
bool isWritableFolder(std::string_view path);

/// Replaces the file whole or not at all, even when the process is killed meanwhile. Its folder must exist and be
/// writable. The drafts that a killed process left in a folder go at this process's first write into it, or at its
/// creation; no other file is touched.
bool write(std::string_view path, std::string_view bytes);

/// Creates the folder and its parents, unless it is not writable. True when it exists afterwards.
bool createFolder(std::string_view path);

/// Deletes a file of a writable folder; any other path is refused, so no asset can be lost.
bool remove(std::string_view path);

enum class Entry { Nothing, File, Other };

/// What a store or cache finds at its path. Something other than a file, such as a folder, is logged, naming it: no
/// write can replace it. It is not opened either, as a pipe would hold the reader. "" is nothing.
Entry entryAt(std::string_view path);

/// How a store begins from its file.
enum class StoreStart {
    /// `accept` has taken the file's bytes.
    Read,
    /// There was no file, or a damaged one has been set aside: the store starts empty and writes.
    Afresh,
    /// What is there is not a file, cannot be read, or is damaged and cannot be moved: said in one line. The store
    /// starts empty and must not write over it, so its values last for this run only.
    InMemory,
};

/// Reads a store's file, which `accept` takes or refuses as damaged. A damaged file is renamed "<path>.damaged", or
/// "<path>.damaged-2" and on when that name is taken, so that every damaged copy is kept.
StoreStart openStore(std::string_view path, const std::function<bool(std::string_view bytes)>& accept);

} // namespace engine::files
