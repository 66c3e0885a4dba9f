#pragma once

#include "audio/Output.h"
#include "base/Time.h"

#include <gtest/gtest.h>
#include <sndfile.hh>

#include <filesystem>

/// Lossless by default, whatever the file's ending, so that the mix can be compared exactly.
inline void writeSound(const std::filesystem::path& file, const std::vector<float>& samples,
                       int rate = engine::audio::sampleRate, int channels = 1,
                       int format = SF_FORMAT_WAV | SF_FORMAT_FLOAT) {
    std::filesystem::create_directories(file.parent_path());
    SndfileHandle output(file.c_str(), SFM_WRITE, format, channels, rate);
    ASSERT_EQ(output.write(samples.data(), std::ssize(samples)), std::ssize(samples));
}

inline std::size_t framesIn(engine::Seconds time) {
    return std::lround(time.count() * engine::audio::sampleRate);
}

/// One constant level: in the mix, the sum of the levels tells which sounds play and how loud.
inline void writeLevel(const std::filesystem::path& file, float level, engine::Seconds length = 1s) {
    writeSound(file, std::vector(framesIn(length), level));
}

inline std::vector<float> renderFrames(std::size_t frames) {
    std::vector<float> stereo(2 * frames);
    engine::audio::render(stereo);
    return stereo;
}

/// The last sample of that much sound.
inline float levelAfter(engine::Seconds time = 0.02s) {
    return renderFrames(framesIn(time)).back();
}
