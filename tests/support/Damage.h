#pragma once

// What a failed copy or a bad disk leaves of an asset, for the tests of damaged files.

#include "drive/Trace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

inline std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

enum class Damage { Missing, Truncated, Corrupted };

/// Missing, half of it, or its middle half scrambled. `sound` is the file's intact content.
inline void damage(const std::filesystem::path& file, const std::string& sound, Damage how) {
    std::filesystem::remove(file);
    if (how == Damage::Missing)
        return;
    std::string bytes = sound;
    if (how == Damage::Truncated)
        bytes.resize(bytes.size() / 2);
    else
        for (std::size_t at = bytes.size() / 4; at < bytes.size() * 3 / 4; ++at)
            bytes[at] = static_cast<char>(bytes[at] ^ 0x5a ^ (at & 0xff));
    std::ofstream(file, std::ios::binary) << bytes;
}

inline const char* named(Damage how) {
    constexpr const char* names[] = {"Missing", "Truncated", "Corrupted"};
    return names[static_cast<int>(how)];
}

inline void PrintTo(Damage how, std::ostream* out) {
    *out << named(how);
}

/// "SceneTruncated": the kind of a row of a table of damaged files, and its damage.
template <class Row>
std::string caseName(const testing::TestParamInfo<std::tuple<Row, Damage>>& info) {
    return std::string(std::get<0>(info.param).kind) + named(std::get<1>(info.param));
}

/// Some `log` or `missing` line names the file.
inline bool namesFile(const drive::Trace& trace, const std::string& file) {
    const std::string name = std::filesystem::path(file).filename();
    for (const std::string_view word : {"log", "missing"})
        for (const std::string& line : trace.of(word))
            if (line.find(name) != std::string::npos)
                return true;
    return false;
}
