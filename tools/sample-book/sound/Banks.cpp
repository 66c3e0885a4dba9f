/*
 * Composes the sample book's music and writes it, with two looping sound layers, as Ogg files
 * beside the two text banks. writeBanks turns each entry of tunes into samples through compose,
 * which mixes its notes into one buffer with add, and passes the result to writeWave. The layers
 * come from writeSound instead. The names of finished files gather in a score, and the banks are
 * written last, so a sound file that fails throws before either bank is touched.
 */
#include "sound/Sounds.h"
#include "sound/Wave.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <random>

namespace sample {
namespace {

/// A loop of four bars: a plucked tune that wanders over a five-note scale, above one soft chord a bar.
struct Tune {
    /// In semitones above the A of 110 Hz.
    int key;
    bool isMinor;
    float beatSeconds;
};

constexpr Tune tunes[] = {{3, false, 0.7f},  {5, false, 0.6f},  {0, true, 0.7f},  {7, true, 0.6f},    {2, true, 0.8f},
                          {8, false, 0.55f}, {-2, true, 0.85f}, {5, true, 0.5f},  {10, false, 0.65f}, {-1, true, 0.75f},
                          {3, false, 0.8f},  {7, false, 0.5f},  {0, false, 0.65f}};

struct Layer {
    // Names both the parameter in the score and the layer's file: p62_volume gets p62_volume.ogg.
    const char* parameter;
    SoundRecipe sound;
};

const Layer layers[] = {{"p62_volume", {.kind = "wind", .seconds = 6}},
                        {"p77_volume", {.kind = "heartbeat", .seconds = 3.2f}}};

/// The book sets these too. They keep their values, and the sample's music does not answer them.
constexpr const char* otherParameters[] = {"Pgs",   "tap22",      "tap33",   "tap45",   "tap56",
                                           "tap69", "tap_p18",    "tap_p35", "p73_tap", "iphoneP73",
                                           "cover", "greyfallow", "extras",  "more"};

struct Note {
    int semitones;
    // In seconds from the start of the loop.
    float start;
    float seconds;
    // The share of the note's length spent rising. It must lie strictly between 0 and 1, since add
    // divides by it and by the rest.
    float attack;
    float level;
};

/// A note that rings past the end goes on at the start, so the loop has no seam.
void add(Wave& wave, const Note& note) {
    // Twelve semitones double the frequency: 0 gives 110 Hz, 12 gives 220 Hz.
    const float radiansPerSample = fullTurn * 110 * std::exp2(static_cast<float>(note.semitones) / 12) / waveRate;
    const std::size_t first = samplesIn(note.start), length = samplesIn(note.seconds);
    for (std::size_t i = 0; i < length; ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(length);
        // Two straight lines that meet at 1 where progress equals attack; the lower one counts.
        const float shape = std::min(progress / note.attack, (1 - progress) / (1 - note.attack));
        const float sine = std::sin(radiansPerSample * static_cast<float>(i));
        // The cube adds an overtone that dies away before the note does.
        wave[(first + i) % wave.size()] += note.level * shape * shape * (sine + 0.4f * shape * sine * sine * sine);
    }
}

// The seed fixes the melody, so the same tune and seed give the same notes.
Wave compose(const Tune& tune, unsigned seed) {
    using Steps = std::array<int, 5>;
    using Roots = std::array<int, 4>;
    const Steps scale = tune.isMinor ? Steps{0, 3, 5, 7, 10} : Steps{0, 2, 4, 7, 9};
    const Roots roots = tune.isMinor ? Roots{0, -4, 3, -2} : Roots{0, -3, 5, -5};
    const float bar = 4 * tune.beatSeconds;

    std::mt19937 random(seed);
    Wave wave(samplesIn(bar * roots.size()));
    int degree = 3;
    float barStart = 0;
    for (const int root : roots) {
        // Root, fifth and octave leave out the third, so the chord suits both scales. At 1.6 bars
        // it overlaps the next one.
        for (const int interval : {0, 7, 12})
            add(wave, {tune.key + root + interval, barStart, 1.6f * bar, 0.35f, 0.45f});
        for (int eighth = 0; eighth < 8; ++eighth) {
            // Eighths on the beat sound in 6 cases of 8, those between in 2 of 8.
            if (random() % 8 >= (eighth % 2 == 0 ? 6u : 2u))
                continue;
            degree = std::clamp(degree + static_cast<int>(random() % 5) - 2, 0, 8);
            // Each five degrees climb an octave: in major, degree 7 lies 12 * 2 + 4 = 28 semitones
            // above the key.
            const int semitones = tune.key + 12 * (1 + degree / 5) + scale[degree % 5];
            add(wave, {semitones, barStart + bar * static_cast<float>(eighth) / 8, 1.8f, 0.008f, 0.7f});
        }
        barStart += bar;
    }
    return wave;
}

void require(bool written, const std::filesystem::path& file) {
    if (!written)
        throw std::runtime_error("cannot write " + file.string());
}

void writeBank(const std::filesystem::path& file, const std::string& lines) {
    std::ofstream stream(file);
    // The flush comes before the check, because a failed write may not show while the text is
    // still in the buffer.
    stream << "bank 1\n" << lines << "end\n" << std::flush;
    require(stream.good(), file);
}

} // namespace

void writeBanks(const std::filesystem::path& assetRoot) {
    const std::filesystem::path folder = assetRoot / "BSO";
    create_directories(folder);

    std::string score = "score book\n";
    for (unsigned number = 0; number < std::size(tunes); ++number) {
        const std::string file = fmt::format("track{}.ogg", number);
        require(writeWave(compose(tunes[number], number), 0.2f, folder / file), folder / file);
        score += fmt::format("track {}\n", file);
    }
    for (const Layer& layer : layers) {
        const std::string file = fmt::format("{}.ogg", layer.parameter);
        // The .ogg ending makes writeSound produce a loop. An unknown kind also ends here, as a
        // file that cannot be written.
        require(writeSound(layer.sound, folder / file), folder / file);
        score += fmt::format("layer {} 1 {}\n", layer.parameter, file);
    }
    for (const char* parameter : otherParameters)
        score += fmt::format("parameter {}\n", parameter);

    writeBank(folder / "MasterBank.bank", score);
    writeBank(folder / "MasterBank.strings.bank", "event event:/Duskfolio2/Duskfolio2 book\n");
}

} // namespace sample
