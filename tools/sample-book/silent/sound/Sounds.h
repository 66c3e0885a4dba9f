#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

/// Used only while there is no synthesiser in ../../sound/: it knows no kind of sound, and nothing is written.
namespace sample {

struct SoundRecipe {
    std::string kind;
    float seconds = 0;
    float pitch = 1;
    unsigned seed = 0;
};

inline bool writeSound(const SoundRecipe&, const std::filesystem::path&) {
    return false;
}

inline std::span<const std::string_view> soundKinds() {
    return {};
}

inline void writeBanks(const std::filesystem::path&) {}

} // namespace sample
