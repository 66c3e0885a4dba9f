#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The parsers of outside input, each fed as the book feeds it. Shared by the fuzz programs and the replay of the
/// inputs they found, so that both take the same path.
namespace fuzz {

/// What the parser did that it must not, or nothing. Crashes and undefined behaviour are left to the sanitizers.
using Fault = std::optional<std::string>;
using Input = Fault (*)(std::string_view bytes);

struct Target {
    /// Also the name of its folder of cases and of its program, "fuzz-NAME".
    std::string_view name;
    Input feed;
    /// Makes what the inputs need, once a process.
    void (*prepare)();
};

/// The files that the platform layer reads; these programs need none of the book.
const std::vector<Target>& layerTargets();
/// The feeds and pushes that the book reads.
const std::vector<Target>& onlineTargets();
/// The files that only the book's own code reads.
const std::vector<Target>& bookTargets();

/// The asset root, with the writable folder "data" inside it. Made by every target's preparation, which also
/// silences the log.
const std::filesystem::path& folder();
void prepareFolder();

/// Writes the file, with the folders that lead to it.
void put(const std::filesystem::path& path, std::string_view bytes);

/// Drops what the frame kept alive and runs what was posted, as the end of a frame does.
void endFrame();

/// The skeleton target's input holds its atlas, this byte, and then its JSON.
constexpr char skeletonSeparator = '\0';

} // namespace fuzz
