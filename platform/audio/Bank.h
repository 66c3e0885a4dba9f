#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::audio {

/// What a piece of music is made of.
struct Score {
    struct Layer {
        std::string parameter;
        /// The parameter's value at which the layer is at full gain.
        float fullAt = 1;
        std::string file;
    };

    /// In lower case.
    std::vector<std::string> parameters;
    std::vector<std::string> tracks;
    std::vector<Layer> layers;
};

/// The contents of a bank file; docs/sound.md has the format.
struct Bank {
    /// Nothing when the text is malformed. Files are taken from the given folder.
    static std::optional<Bank> parse(const std::string& text, const std::string& folder);

    std::map<std::string, Score> scores;
    /// From an event's path to the name of its score, which may be in another bank.
    std::map<std::string, std::string> events;
};

} // namespace engine::audio
