/*
 * Scales samples to a given peak and encodes them through libsndfile, in the format that the
 * file's ending selects.
 */
#include "sound/Wave.h"

#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace sample {
namespace {

SndfileHandle create(const std::filesystem::path& file) {
    // Opening writes to the library's globals, and the mp3 encoder fills shared tables.
    static std::mutex mutex;
    // Held until the handle is built; the encoding in writeWave runs outside the lock.
    const std::lock_guard lock(mutex);
    const int format =
        file.extension() == ".ogg" ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    return {file.c_str(), SFM_WRITE, format, 1, waveRate};
}

} // namespace

bool writeWave(Wave wave, float peak, const std::filesystem::path& file) {
    // Not 0, so that a silent wave is not divided by zero and stays silent.
    float loudest = 1e-6f;
    for (const float sample : wave)
        loudest = std::max(loudest, std::abs(sample));
    for (float& sample : wave)
        sample *= peak / loudest;

    SndfileHandle output = create(file);
    // A short write counts as a failure too.
    return !output.error() && output.write(wave.data(), std::ssize(wave)) == std::ssize(wave);
}

} // namespace sample
