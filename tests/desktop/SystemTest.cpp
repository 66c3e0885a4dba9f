#include "System.h"

#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

using namespace testing;

namespace {

std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

// A browser that the opener starts may run for long, and would hold whatever it inherits: the music, a connection.
TEST(Opener, InheritsTheStandardStreamsAndNoOtherDescriptorOfTheProgram) {
    const TemporaryFolder folder;
    // Lists what the opener holds, as its targets, in the file that it is handed as the address.
    folder.put("bin/xdg-open", "#!/bin/sh\nfor fd in /proc/$$/fd/*; do readlink \"$fd\"; done >\"$1.part\"\n"
                               "mv \"$1.part\" \"$1\"\n");
    std::filesystem::permissions(folder / "bin/xdg-open", std::filesystem::perms::owner_all);
    ::setenv("PATH", (folder / "bin:" + std::getenv("PATH")).c_str(), 1);
    // As a library may leave one open.
    folder.put("held.ogg", "music");
    const int held = ::open((folder / "held.ogg").c_str(), O_RDONLY);
    ASSERT_GE(held, 3);

    ASSERT_TRUE(desktop::openAddress(folder / "listed"));
    for (int tries = 0; tries < 1000 && !std::filesystem::exists(folder / "listed"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::vector<std::string> listed = linesOf(folder / "listed");
    EXPECT_THAT(listed, Contains(folder / "listed.part"));
    EXPECT_THAT(listed, Not(Contains(folder / "held.ogg")));
    ::close(held);
}
