#pragma once

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fcntl.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

/// Keeps a file from being read while it lives, even by tests that run as root: its mode lets no one read it, and
/// the calling thread lays down the capabilities that would read it all the same. Threads that it starts meanwhile
/// inherit that; no other thread is touched.
class Unreadable {
public:
    explicit Unreadable(std::string path) : path(std::move(path)) {
        struct stat status {};
        ::stat(this->path.c_str(), &status);
        mode = status.st_mode & 07777;
        ::chmod(this->path.c_str(), 0);
        syscall(SYS_capget, &header, kept.data());
        auto lowered = kept;
        for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[capability / 32].effective &= ~(1U << (capability % 32));
        syscall(SYS_capset, &header, lowered.data());
    }
    ~Unreadable() {
        syscall(SYS_capset, &header, kept.data());
        ::chmod(path.c_str(), mode);
    }
    Unreadable(const Unreadable&) = delete;
    Unreadable& operator=(const Unreadable&) = delete;

    /// A test that could still read the file would prove nothing.
    bool holds() const {
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return errno == EACCES;
        ::close(descriptor);
        return false;
    }

private:
    std::string path;
    mode_t mode = 0600;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> kept{};
};

/// Runs `open` over each thing at `path` that a store can neither read nor replace: an intact file holding `bytes`
/// that may not be read, a folder and a pipe. Each must be as it was afterwards, and nothing is set aside.
inline void forEachUnreadable(const std::string& path, const std::string& bytes,
                              const std::function<void(const char* what)>& open) {
    namespace fs = std::filesystem;
    std::ofstream(path, std::ios::binary) << bytes;
    {
        const Unreadable unreadable(path);
        ASSERT_TRUE(unreadable.holds());
        open("unreadable");
    }
    std::ifstream stream(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), bytes);

    fs::remove(path);
    fs::create_directory(path);
    open("a folder");
    EXPECT_TRUE(fs::is_empty(path));

    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    open("a pipe");
    EXPECT_TRUE(fs::is_fifo(path));
    EXPECT_FALSE(fs::exists(path + ".damaged"));
    fs::remove(path);
}
