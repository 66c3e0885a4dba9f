/*
 * Replays stored inputs through the fuzz targets, one test for each target name. The name picks
 * both the target, out of the three joined lists, and its folder under BOOK_FUZZ_CASES. The target
 * is prepared once and then fed each file whole; a returned fault fails the test and names the
 * file.
 */
#include "fuzz/Inputs.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace {

class FuzzCases : public testing::TestWithParam<std::string_view> {};

// The inputs that once found a fault, and a small corpus, through the same entry points as the fuzz programs.
TEST_P(FuzzCases, AreReadWithoutFault) {
    std::vector<fuzz::Target> targets = fuzz::layerTargets();
    std::ranges::copy(fuzz::onlineTargets(), std::back_inserter(targets));
    std::ranges::copy(fuzz::bookTargets(), std::back_inserter(targets));
    const auto target = std::ranges::find(targets, GetParam(), &fuzz::Target::name);
    ASSERT_NE(target, targets.end());
    target->prepare();

    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(BOOK_FUZZ_CASES "/") += GetParam())) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(target->feed(bytes), std::nullopt) << entry.path().filename();
        ++count;
    }
    // Without this, an empty folder would pass with nothing read.
    EXPECT_GT(count, 0);
}

INSTANTIATE_TEST_SUITE_P(Parsers, FuzzCases,
                         testing::Values("property-list", "settings", "particles", "sprite-sheet", "scene", "atlas",
                                         "skeleton", "music-bank", "sound", "picture", "banners", "remote-ads",
                                         "ad-links", "campaign", "push", "physics-shapes", "reading-log"),
                         [](const auto& info) {
                             // GoogleTest takes no hyphen in a parameter's name, so "music-bank"
                             // runs as "musicbank".
                             std::string name(info.param);
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
