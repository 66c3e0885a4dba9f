#include "bench/PictureOpenings.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace bench {
namespace {

bool isPicture(const std::filesystem::path& file) {
    const std::string ending = file.extension().string();
    return ending == ".png" || ending == ".jpg" || ending == ".jpeg";
}

} // namespace

PictureOpenings::PictureOpenings(const std::filesystem::path& tree) : watcher(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (watcher < 0)
        return;
    const auto watch = [this](const std::filesystem::path& folder) {
        if (const int id = inotify_add_watch(watcher, folder.c_str(), IN_OPEN | IN_ONLYDIR); id >= 0)
            folders[id] = folder;
    };
    watch(tree);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree))
        if (entry.is_directory())
            watch(entry.path());
}

PictureOpenings::~PictureOpenings() {
    if (watcher >= 0)
        close(watcher);
}

std::vector<std::string> PictureOpenings::take() {
    std::vector<std::string> opened;
    alignas(inotify_event) std::array<char, 1 << 16> buffer{};
    for (ssize_t length; (length = read(watcher, buffer.data(), buffer.size())) > 0;) {
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (event->len == 0 || (event->mask & IN_ISDIR))
                continue;
            const std::filesystem::path file = folders[event->wd] / event->name;
            if (isPicture(file) && std::ranges::find(opened, file.string()) == opened.end())
                opened.push_back(file.string());
        }
    }
    return opened;
}

} // namespace bench
