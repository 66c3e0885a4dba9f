#include "files/FileSystem.h"

#include "base/Log.h"
#include "device/Host.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <mutex>
#include <set>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view assetScheme = "file:///android_asset";

struct Search {
    std::mutex mutex;
    std::vector<std::string> folders{""};
    std::string resolutionFolder;
};

Search& search() {
    static auto& instance = *new Search;
    return instance;
}

std::string asFolder(const std::string& path) {
    std::error_code error;
    return (fs::absolute(path, error) / "").lexically_normal();
}

/// Ends in "/".
std::string assetRoot() {
    return asFolder(host().assetRoot);
}

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

fs::path withoutScheme(std::string_view path) {
    if (!path.starts_with(assetScheme))
        return path;
    return assetRoot() / fs::path(path.substr(assetScheme.size())).relative_path();
}

/// Empty, which no operation succeeds on, when the path is relative and there is no writable folder.
fs::path writablePath(std::string_view path) {
    const fs::path result = writableFolder() / fs::path(path);
    return result.is_absolute() ? result : fs::path();
}

/// Follows links and "..", so that a path cannot merely look as if it were inside.
bool isWithin(const fs::path& path, const fs::path& folder) {
    std::error_code error;
    const fs::path relative = fs::relative(path, folder, error);
    return !relative.empty() && *relative.begin() != "..";
}

constexpr std::string_view draftPrefix = ".draft-";

/// A draft's name, as `write` makes it: the prefix and mkostemp's six letters or digits. Other programs' files that
/// merely begin alike are none of the book's business.
bool isDraftName(std::string_view name) {
    constexpr std::size_t randomPart = 6;
    if (!name.starts_with(draftPrefix) || name.size() != draftPrefix.size() + randomPart)
        return false;
    return std::ranges::all_of(name.substr(draftPrefix.size()),
                               [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

/// What a process killed in the middle of a write left behind, in one folder that the book writes into; its
/// subfolders may be anybody's. Done the first time this process creates or writes into the folder, before its own
/// first draft there, so that none of its own can be under way.
void removeLeftoverDrafts(const fs::path& folder) {
    static std::mutex mutex;
    static auto& cleared = *new std::set<fs::path>;
    std::error_code error;
    const fs::path where = fs::weakly_canonical(folder, error);
    const std::lock_guard lock(mutex);
    if (error || !cleared.insert(where).second)
        return;
    for (fs::directory_iterator entry(where, error), end; !error && entry != end; entry.increment(error))
        if (isDraftName(entry->path().filename().string()) && entry->is_regular_file(error))
            fs::remove(entry->path(), error);
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(written);
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

std::string writableFolder() {
    return host().dataFolder.empty() ? "" : asFolder(host().dataFolder);
}

void addSearchPath(std::string_view folder) {
    const std::lock_guard lock(search().mutex);
    if (std::ranges::count(search().folders, folder) == 0)
        search().folders.emplace_back(folder);
}

void setResolutionFolder(std::string_view name) {
    const std::lock_guard lock(search().mutex);
    search().resolutionFolder = name;
}

std::string fullPath(std::string_view path) {
    const fs::path file = withoutScheme(path);
    if (file.is_absolute())
        return isFile(file) ? file.string() : "";

    const fs::path root = assetRoot();
    const std::lock_guard lock(search().mutex);
    const fs::path variants = search().resolutionFolder;
    const std::array candidates{variants / file, file.parent_path() / variants / file.filename(), file};
    for (const std::string& searchPath : search().folders) {
        const fs::path folder = root / withoutScheme(searchPath);
        for (const fs::path& candidate : candidates)
            if (isFile(folder / candidate))
                return (folder / candidate).lexically_normal();
    }
    return "";
}

bool exists(std::string_view path) {
    return !fullPath(path).empty();
}

std::string withinAssets(std::string_view path) {
    const std::string root = assetRoot();
    const std::string file = withoutScheme(path);
    return file.starts_with(root) ? file.substr(root.size()) : file;
}

std::string folderOf(std::string_view path) {
    return std::string(path.substr(0, path.rfind('/') + 1));
}

std::optional<std::string> read(std::string_view path) {
    const std::string file = fullPath(path);
    if (file.empty()) {
        reportMissing(Missing::File, withinAssets(path));
        return std::nullopt;
    }

    std::optional<std::string> bytes = readQuietly<std::string>(file);
    if (!bytes)
        log("Cannot read {}", withinAssets(path));
    return bytes;
}

bool readWhole(const std::string& fullPath, std::size_t largest, const std::function<char*(std::size_t size)>& room) {
    const int descriptor = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status {};
    bool whole =
        ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && std::cmp_less_equal(status.st_size, largest);
    if (whole) {
        const auto size = static_cast<std::size_t>(status.st_size);
        char* const bytes = room(size);
        for (std::size_t done = 0; whole && done < size;) {
            const ssize_t count = ::read(descriptor, bytes + done, size - done);
            if (count > 0)
                done += static_cast<std::size_t>(count);
            else
                whole = count < 0 && errno == EINTR;
        }
    }
    ::close(descriptor);
    return whole;
}

bool write(std::string_view path, std::string_view bytes) {
    const fs::path target = writablePath(path);
    std::error_code error;
    if (target.empty() || fs::is_other(target, error) || !isWritableFolder(target.parent_path().string()))
        return false;

    removeLeftoverDrafts(target.parent_path());

    // The rename is what makes it all or nothing. There is no sync: it would stall a page turn, and a killed process
    // loses nothing that the kernel has already taken.
    std::string draft = target.parent_path() / (std::string(draftPrefix) + "XXXXXX");
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool written = writeAll(descriptor, bytes);
    if (::close(descriptor) == 0 && written && ::rename(draft.c_str(), target.c_str()) == 0)
        return true;
    ::unlink(draft.c_str());
    return false;
}

bool createFolder(std::string_view path) {
    const fs::path folder = writablePath(path);
    if (!isWritableFolder(folder.string()))
        return false;
    std::error_code error;
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error))
        return false;
    // A store makes its folder at every start, and may write nothing there in some.
    removeLeftoverDrafts(folder);
    return true;
}

bool isWritableFolder(std::string_view path) {
    const fs::path folder = writablePath(path);
    const fs::path writable = writableFolder();
    if (writable.empty() || folder.empty() || !isWithin(folder, writable))
        return false;
    // Either tree may lie inside the other; a file belongs to the inner one.
    return !(isWithin(assetRoot(), writable) && isWithin(folder, assetRoot()));
}

bool remove(std::string_view path) {
    const fs::path file = writablePath(path);
    return !file.empty() && isWritableFolder(file.parent_path().string()) && ::unlink(file.c_str()) == 0;
}

Entry entryAt(std::string_view path) {
    const fs::path file = writablePath(path);
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (path.empty() || file.empty() || !fs::exists(status))
        return Entry::Nothing;
    if (fs::is_regular_file(status))
        return Entry::File;
    log("{} is not a file", file.string());
    return Entry::Other;
}

StoreStart openStore(std::string_view path, const std::function<bool(std::string_view bytes)>& accept) {
    switch (entryAt(path)) {
    case Entry::Nothing:
        return StoreStart::Afresh;
    case Entry::Other:
        return StoreStart::InMemory;
    case Entry::File:
        break;
    }
    const std::string file = writablePath(path);
    // Logged there. Were it taken for damaged, an intact file that cannot be read now would be lost for good.
    const std::optional<std::string> bytes = read(file);
    if (!bytes)
        return StoreStart::InMemory;
    if (accept(*bytes))
        return StoreStart::Read;

    // Only one store opens a given file, and under its lock, so the free name stays free until the rename.
    std::string aside = file + ".damaged";
    std::error_code error;
    for (int copy = 2; fs::exists(fs::symlink_status(aside, error)); ++copy)
        aside = fmt::format("{}.damaged-{}", file, copy);
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        log("{} is damaged and cannot be set aside; it is left as it is", file);
        return StoreStart::InMemory;
    }
    log("{} is damaged; it is set aside as {} and started afresh", file, aside);
    return StoreStart::Afresh;
}

} // namespace engine::files
