#pragma once

#include <filesystem>
#include <numbers>
#include <vector>

namespace sample {

/// Mono samples.
using Wave = std::vector<float>;

inline constexpr int waveRate = 22050;
inline constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

inline std::size_t samplesIn(float seconds) {
    return static_cast<std::size_t>(seconds * waveRate);
}

/// Scales the wave to that peak and encodes it as the file's ending says: ".ogg", or else mp3.
bool writeWave(Wave wave, float peak, const std::filesystem::path& file);

} // namespace sample
