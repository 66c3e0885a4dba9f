#pragma once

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

// The operations below take a relative path from the writable folder, and leave reporting to their caller.

/// Replaces the file whole or not at all, even when the process is killed meanwhile. Its folder must exist.
bool write(std::string_view path, std::string_view bytes);

/// Creates the folder and its parents. True when it exists afterwards.
bool createFolder(std::string_view path);

/// Deletes a file of the writable folder; any other path is refused, so no asset can be lost.
bool remove(std::string_view path);

} // namespace engine::files
