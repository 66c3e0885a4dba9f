#include "bench/PictureOpenings.h"

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string_view>

namespace bench {
namespace {

bool isPicture(std::string_view file) {
    return file.ends_with(".png") || file.ends_with(".jpg") || file.ends_with(".jpeg");
}

/// What the watcher has not taken yet; decoders open from threads of their own.
struct Openings {
    std::mutex mutex;
    std::vector<std::string> files;
};

Openings openings;
std::atomic<bool> watching = false;

void note(const char* path) {
    if (!path || !watching.load(std::memory_order_acquire) || !isPicture(path))
        return;
    const std::lock_guard lock(openings.mutex);
    openings.files.emplace_back(path);
}

template <typename Function>
Function original(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace
} // namespace bench

// Every way in which the C library opens a file by its name, ours and libstdc++'s streams included. The mode is only
// there when the flags create a file, but passing it on regardless is harmless.
extern "C" {

int open(const char* path, int flags, ...) {
    static const auto next = bench::original<int (*)(const char*, int, ...)>("open");
    va_list rest;
    va_start(rest, flags);
    const unsigned mode = va_arg(rest, unsigned);
    va_end(rest);
    bench::note(path);
    return next(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    static const auto next = bench::original<int (*)(const char*, int, ...)>("open64");
    va_list rest;
    va_start(rest, flags);
    const unsigned mode = va_arg(rest, unsigned);
    va_end(rest);
    bench::note(path);
    return next(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    static const auto next = bench::original<int (*)(int, const char*, int, ...)>("openat");
    va_list rest;
    va_start(rest, flags);
    const unsigned mode = va_arg(rest, unsigned);
    va_end(rest);
    bench::note(path);
    return next(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    static const auto next = bench::original<int (*)(int, const char*, int, ...)>("openat64");
    va_list rest;
    va_start(rest, flags);
    const unsigned mode = va_arg(rest, unsigned);
    va_end(rest);
    bench::note(path);
    return next(folder, path, flags, mode);
}

FILE* fopen(const char* __restrict path, const char* __restrict mode) {
    static const auto next = bench::original<FILE* (*)(const char*, const char*)>("fopen");
    bench::note(path);
    return next(path, mode);
}

FILE* fopen64(const char* __restrict path, const char* __restrict mode) {
    static const auto next = bench::original<FILE* (*)(const char*, const char*)>("fopen64");
    bench::note(path);
    return next(path, mode);
}

} // extern "C"

namespace bench {

PictureOpenings::PictureOpenings(const std::filesystem::path& tree) : tree(tree.lexically_normal().string() + "/") {
    take();
    watching = true;
}

PictureOpenings::~PictureOpenings() {
    watching = false;
}

std::optional<std::string> PictureOpenings::fault() {
    std::string picture;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree))
        if (entry.is_regular_file() && isPicture(entry.path().string())) {
            picture = entry.path().lexically_normal().string();
            break;
        }
    if (picture.empty())
        return "no picture in the asset tree";

    take();
    // Another process, as a second reader of the tree would be.
    if (const pid_t child = fork(); child == 0) {
        std::ifstream opened(picture);
        _exit(opened ? 0 : 1);
    } else if (int status = 0; child < 0 || waitpid(child, &status, 0) != child || status != 0) {
        return "no other process to open a picture";
    }
    if (!take().empty())
        return "another process's opening of a picture is counted";
    // As the library reads its files.
    if (std::ifstream opened(picture); !opened)
        return "cannot open " + picture;
    if (take() != std::vector{picture})
        return "the library's opening of a picture is not seen";
    return std::nullopt;
}

std::vector<std::string> PictureOpenings::take() {
    std::vector<std::string> files;
    {
        const std::lock_guard lock(openings.mutex);
        files.swap(openings.files);
    }
    std::vector<std::string> opened;
    for (std::string& file : files) {
        file = std::filesystem::path(file).lexically_normal().string();
        if (file.starts_with(tree) && std::ranges::find(opened, file) == opened.end())
            opened.push_back(std::move(file));
    }
    return opened;
}

} // namespace bench
