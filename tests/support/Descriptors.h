#pragma once

#include <fcntl.h>

#include <filesystem>
#include <string>
#include <vector>

/// What the process's descriptors above the standard streams lead to ("socket:[1234]" for a socket); only those that
/// a program started now would inherit, or all.
inline std::vector<std::string> openDescriptors(bool inheritedOnly = false) {
    std::vector<std::string> targets;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const int descriptor = std::stoi(entry.path().filename().string());
        const int flags = ::fcntl(descriptor, F_GETFD);
        // The listing's own descriptor is closed by the time it is asked.
        if (descriptor > 2 && flags >= 0 && !(inheritedOnly && (flags & FD_CLOEXEC) != 0))
            targets.push_back(std::filesystem::read_symlink(entry.path(), error).string());
    }
    return targets;
}

inline std::vector<std::string> inheritedDescriptors() {
    return openDescriptors(true);
}
