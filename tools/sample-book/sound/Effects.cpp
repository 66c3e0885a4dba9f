/*
 * Synthesises sound effects from a table of settings and writes them to disk. writeSound finds the
 * kind by name, settles the length and lets the file's ending choose between loop and oneShot.
 * Both take their samples from synthesise, which lays pulses end to end and mixes a tone with
 * filtered noise under an envelope; they differ in how they treat the ends. The random values come
 * from a generator seeded by the recipe, so a recipe gives the same samples each time for the same
 * file ending.
 */
#include "sound/Sounds.h"
#include "sound/Wave.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace sample {
namespace {

/// Every kind is one instrument set differently: a tone and filtered noise, sounded in pulses.
struct Kind {
    std::string_view name;
    float seconds;
    /// In hertz, as are the next two; 0 for none.
    float tone = 0;
    // The cutoff of the low-pass filter that the noise passes through.
    float noise = 0;
    /// How often it sounds in a second; 0 for once.
    float pulses = 0;
    /// The factor by which tone and noise rise over a pulse.
    float glide = 1;
    /// The part of a pulse spent swelling, and the power with which the rest dies away.
    float attack = 0.02f;
    float decay = 2;
    // The strength of each harmonic relative to the one before it.
    float overtones = 0;
    // The depth of a wobble in pitch, seven times a second: 0.04 is 4 percent up and down.
    float vibrato = 0;
    /// How much the pulses differ in length, pitch and loudness.
    float scatter = 0;
    /// The level below which it does not fall between pulses.
    float bed = 0;
};

const Kind kinds[] = {
    {.name = "page", .seconds = 0.45f, .noise = 1400, .glide = 2.5f, .attack = 0.35f},
    {.name = "click", .seconds = 0.08f, .tone = 900, .noise = 2500, .decay = 6},
    {.name = "pop", .seconds = 0.14f, .tone = 320, .glide = 3, .decay = 3},
    {.name = "chime", .seconds = 1.6f, .tone = 880, .attack = 0.004f, .decay = 4, .overtones = 0.3f},
    {.name = "sparkle", .seconds = 1.2f, .tone = 1760, .pulses = 9, .scatter = 0.5f},
    {.name = "knock", .seconds = 0.6f, .tone = 190, .noise = 700, .pulses = 5, .glide = 0.7f, .decay = 9},
    {.name = "thud", .seconds = 0.4f, .tone = 110, .noise = 200, .glide = 0.4f, .decay = 4},
    {.name = "creak", .seconds = 0.9f, .tone = 170, .glide = 1.6f, .attack = 0.3f, .overtones = 0.9f, .vibrato = 0.04f},
    {.name = "chirp", .seconds = 0.6f, .tone = 2100, .pulses = 6, .glide = 1.5f, .attack = 0.2f, .scatter = 0.2f},
    {.name = "buzz", .seconds = 1.2f, .tone = 160, .attack = 0.4f, .overtones = 0.85f, .vibrato = 0.03f, .bed = 0.6f},
    {.name = "rustle", .seconds = 0.9f, .noise = 2800, .pulses = 14, .attack = 0.4f, .scatter = 0.7f, .bed = 0.15f},
    {.name = "wind", .seconds = 3, .noise = 350, .pulses = 0.7f, .attack = 0.5f, .scatter = 0.3f, .bed = 0.45f},
    {.name = "rain", .seconds = 3, .noise = 3500, .pulses = 30, .decay = 5, .scatter = 0.6f, .bed = 0.4f},
    {.name = "thunder", .seconds = 2.8f, .noise = 220, .glide = 0.3f, .attack = 0.05f},
    {.name = "splash", .seconds = 0.8f, .noise = 3000, .glide = 0.25f, .attack = 0.05f, .decay = 3},
    {.name = "bubble", .seconds = 0.9f, .tone = 380, .pulses = 7, .glide = 2.4f, .attack = 0.1f, .scatter = 0.5f},
    {.name = "drip", .seconds = 0.25f, .tone = 800, .glide = 2.2f, .decay = 6},
    {.name = "whoosh", .seconds = 0.7f, .noise = 350, .glide = 5, .attack = 0.55f},
    {.name = "flutter", .seconds = 0.8f, .noise = 600, .pulses = 13, .attack = 0.4f, .scatter = 0.1f},
    {.name = "scratch", .seconds = 0.9f, .noise = 2000, .pulses = 6, .glide = 1.6f, .attack = 0.4f, .scatter = 0.3f},
    {.name = "hum", .seconds = 2, .tone = 147, .attack = 0.5f, .overtones = 0.35f, .vibrato = 0.005f, .bed = 0.7f},
    {.name = "heartbeat", .seconds = 1.6f, .tone = 75, .pulses = 1.25f, .glide = 0.5f, .decay = 8, .overtones = 0.3f},
    {.name = "growl", .seconds = 1.2f, .tone = 72, .noise = 260, .attack = 0.3f, .overtones = 0.8f, .vibrato = 0.1f},
    {.name = "cry", .seconds = 1, .tone = 640, .glide = 0.7f, .attack = 0.2f, .overtones = 0.35f, .vibrato = 0.025f},
    {.name = "crackle", .seconds = 2, .noise = 1800, .pulses = 16, .decay = 14, .scatter = 0.9f, .bed = 0.05f},
    {.name = "steps", .seconds = 1.6f, .tone = 95, .noise = 600, .pulses = 2.5f, .decay = 10, .scatter = 0.1f},
};

float envelope(const Kind& kind, float progress) {
    const float level = progress < kind.attack ? std::pow(std::sin(progress / kind.attack * fullTurn / 4), 2.0f)
                                               : std::pow((1 - progress) / (1 - kind.attack), kind.decay);
    return std::lerp(kind.bed, 1.0f, level);
}

// Phase counts turns, not radians. The harmonics are whole multiples, so the sum is the same at
// phase 0 and 1 and the caller may wrap it. With overtones at 0 the loop ends after the first
// sine.
float tone(float phase, float overtones) {
    float sum = 0, weight = 1;
    for (float harmonic = 1; harmonic <= 5 && weight > 0; ++harmonic, weight *= overtones)
        sum += weight * std::sin(fullTurn * harmonic * phase);
    return sum * (1 - overtones / 2);
}

/// The kind's pulses are laid out for `pulsedLength` samples and repeated to fill `length`.
Wave synthesise(const Kind& kind, const SoundRecipe& recipe, std::size_t pulsedLength, std::size_t length) {
    std::mt19937 random(recipe.seed);
    // Maps the generator's 32 bits to the range from -1 to 1. Each call moves the generator on, so
    // an added or reordered draw changes every later value of the sound.
    const auto draw = [&] { return static_cast<float>(random()) / 0x1p31f - 1; };
    const float pitch = recipe.pitch * (1 + 0.06f * draw());
    // At least one pulse, so a kind with 0 pulses gets a single one over the whole length. Wind at
    // 0.7 a second for 3 seconds comes to 2.1, hence 2.
    const float pulseCount = std::max(1.0f, std::round(kind.pulses * static_cast<float>(pulsedLength) / waveRate));

    Wave wave;
    float phase = 0, rough = 0, smooth = 0;
    while (wave.size() < length) {
        // A scatter below 1 keeps this above zero. Scattered lengths need not add up to
        // pulsedLength, so pulses are added until the wave is full, and the last may be cut short.
        const float pulseLength = static_cast<float>(pulsedLength) / pulseCount * (1 + kind.scatter * draw());
        const float pulsePitch = pitch * (1 + kind.scatter * draw() / 2);
        const float loudness = 1 - kind.scatter * std::abs(draw());
        for (float i = 0; i < pulseLength && wave.size() < length; ++i) {
            const float progress = i / pulseLength;
            const float wobble = 1 + kind.vibrato * std::sin(fullTurn * 7 * static_cast<float>(wave.size()) / waveRate);
            // The share of a turn that one hertz advances in one sample. With a glide of 3, a tone
            // of 320 Hz nears 960 Hz at the end of its pulse.
            const float turnsPerHertz = pulsePitch * wobble * std::pow(kind.glide, progress) / waveRate;

            // Adding up the phase step by step keeps the tone continuous while its frequency
            // changes, and from one pulse to the next.
            phase = std::fmod(phase + kind.tone * turnsPerHertz, 1.0f);
            // The share of the remaining gap that each of the two filter steps closes in a sample:
            // about 0.33 for 1400 Hz. Without noise it is 0, and smooth stays 0.
            const float cutoff = 1 - std::exp(-fullTurn * kind.noise * turnsPerHertz);
            rough += cutoff * (draw() - rough);
            smooth += cutoff * (rough - smooth);

            // Less loudness draws the pulse toward the bed, not toward silence.
            const float level = std::lerp(kind.bed, envelope(kind, progress), loudness);
            wave.push_back(level * (tone(phase, kind.overtones) + 3 * smooth));
        }
    }
    return wave;
}

Wave oneShot(const Kind& kind, const SoundRecipe& recipe, std::size_t length) {
    Wave wave = synthesise(kind, recipe, length, length);
    // A kind with a bed never falls silent by itself.
    const std::size_t edge = kind.bed > 0 ? length / 5 : std::min(length, samplesIn(0.002f));
    // Fades both ends from 0, so that the sound neither starts nor stops with a click. Without a
    // bed, the edge is 2 ms or 44 samples.
    for (std::size_t i = 0; i < edge; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(edge);
        wave[i] *= gain;
        wave[length - 1 - i] *= gain;
    }
    return wave;
}

/// What would have come after the end is blended into the start.
Wave loop(const Kind& kind, const SoundRecipe& recipe, std::size_t length) {
    const std::size_t overlap = length / 10;
    // The pulses are counted for length alone, so they fit the loop: a heartbeat of 3.2 seconds
    // has 4, and a fifth begins in the overlap just as the first does at the start. The blend
    // opens with the sample that follows the loop's last one, which hides the seam.
    Wave wave = synthesise(kind, recipe, length, length + overlap);
    for (std::size_t i = 0; i < overlap; ++i)
        wave[i] = std::lerp(wave[length + i], wave[i], static_cast<float>(i) / static_cast<float>(overlap));
    wave.resize(length);
    return wave;
}

} // namespace

std::span<const std::string_view> soundKinds() {
    // Built once, even when several threads arrive together. It has to be static, since the
    // returned span points into it.
    static const auto names = [] {
        std::vector<std::string_view> result;
        for (const Kind& kind : kinds)
            result.push_back(kind.name);
        return result;
    }();
    return names;
}

bool writeSound(const SoundRecipe& recipe, const std::filesystem::path& file) {
    const Kind* kind = std::ranges::find(kinds, recipe.kind, &Kind::name);
    if (kind == std::end(kinds))
        return false;
    // A length of 0 or less selects the kind's own, and nothing is shorter than 0.05 seconds.
    const std::size_t length = samplesIn(std::max(recipe.seconds > 0 ? recipe.seconds : kind->seconds, 0.05f));
    return file.extension() == ".ogg" ? writeWave(loop(*kind, recipe, length), 0.18f, file)
                                      : writeWave(oneShot(*kind, recipe, length), 0.3f, file);
}

} // namespace sample
