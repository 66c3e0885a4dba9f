/*
 * Reads a bank line by line: a header with the version, then scores and events, up to a closing
 * `end`. Lines for parameters, tracks and layers go to the score named last, even after an event
 * line. One bad line, or a missing `end`, rejects the whole text.
 */
#include "audio/Bank.h"

#include "base/Text.h"

#include <sstream>

namespace engine::audio {
namespace {

bool readIntoScore(const std::string& keyword, std::istream& fields, const std::string& folder, Score& score) {
    std::string name;
    std::string file;
    float fullAt = 0;
    if (keyword == "parameter" && fields >> name) {
        score.parameters.push_back(lowerCase(name));
    } else if (keyword == "track" && fields >> file) {
        // Each track also adds a parameter called "track", so the list may hold it more than once.
        score.parameters.emplace_back("track");
        score.tracks.push_back(folder + file);
    } else if (keyword == "layer" && fields >> name >> fullAt >> file && fullAt > 0) {
        score.parameters.push_back(lowerCase(name));
        score.layers.push_back({lowerCase(name), fullAt, folder + file});
    } else {
        return false;
    }
    return true;
}

} // namespace

std::optional<Bank> Bank::parse(const std::string& text, const std::string& folder) {
    std::istringstream lines(text);
    lines.imbue(std::locale::classic());
    std::string keyword;
    int version = 0;
    if (!(lines >> keyword >> version) || keyword != "bank" || version != 1)
        return std::nullopt;

    Bank bank;
    // Stays valid while scores are added, since a map does not move its elements.
    Score* score = nullptr;
    // The first line read is the rest of the header.
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        fields.imbue(std::locale::classic());
        if (!(fields >> keyword) || keyword.starts_with('#'))
            continue;

        std::string name;
        std::string path;
        if (keyword == "end")
            return bank;
        if (keyword == "score" && fields >> name)
            score = &bank.scores[name];
        else if (keyword == "event" && fields >> path >> name)
            bank.events[path] = name;
        else if (!score || !readIntoScore(keyword, fields, folder, *score))
            break;
    }
    return std::nullopt;
}

} // namespace engine::audio
