#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

/// The sample book's synthesiser. Callable from several threads at once.
namespace sample {

struct SoundRecipe {
    std::string kind;
    /// 0 for the kind's own length.
    float seconds = 0;
    float pitch = 1;
    unsigned seed = 0;
};

/// The file is an ".mp3", or an ".ogg" that loops without a seam. False for an unknown kind or a failed write.
bool writeSound(const SoundRecipe& recipe, const std::filesystem::path& file);

std::span<const std::string_view> soundKinds();

/// Writes the two banks and their music into BSO/. Throws when a file cannot be written.
void writeBanks(const std::filesystem::path& assetRoot);

} // namespace sample
