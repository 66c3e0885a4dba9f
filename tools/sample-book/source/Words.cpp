/*
 * Cuts short strings into trimmed pieces, numbers, pairs and languages, and hashes content. Both
 * split and cut pass their pieces through trimmed, so callers get none with spaces around it. The
 * number readers build on each other: toPair calls toNumber, which turns an empty answer from
 * asNumber into a failure.
 */
#include "source/Words.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace sample {
namespace {

std::string trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    // When no separator is left, stop is the text's size and start moves one past it, which ends
    // the loop.
    for (size_t start = 0; start < text.size();) {
        const size_t stop = std::min(text.find_first_of(separators, start), text.size());
        if (std::string piece = trimmed(text.substr(start, stop - start)); !piece.empty())
            pieces.push_back(std::move(piece));
        start = stop + 1;
    }
    return pieces;
}

std::pair<std::string, std::string> cut(std::string_view text, std::string_view separator) {
    const size_t at = text.find(separator);
    return {trimmed(text.substr(0, at)), at == text.npos ? "" : trimmed(text.substr(at + separator.size()))};
}

bool hasWord(std::string_view words, std::string_view word) {
    return std::ranges::count(split(words), word) > 0;
}

std::string replaced(std::string text, std::string_view pattern, std::string_view replacement) {
    // The search goes on after the inserted text, so a replacement that holds the pattern is not
    // replaced again.
    for (size_t at = 0; (at = text.find(pattern, at)) != text.npos; at += replacement.size())
        text.replace(at, pattern.size(), replacement);
    return text;
}

std::optional<double> asNumber(std::string_view word) {
    double value = 0;
    const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "12" gives 12, while "12px" stops early and gives nothing.
    return error == std::errc() && stop == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

double toNumber(std::string_view word) {
    if (const auto value = asNumber(word))
        return *value;
    fail("\"{}\" is not a number", word);
}

Vec toPair(std::string_view word, std::string_view separator) {
    const auto [first, second] = cut(word, separator);
    return {toNumber(first), toNumber(second.empty() ? first : second)};
}

std::string inLanguage(std::string_view text, std::string_view language) {
    const auto [english, spanish] = cut(text, "|");
    return language == languages[1] && !spanish.empty() ? spanish : english;
}

std::vector<std::string_view> languagesOf(std::string_view name) {
    return {languages.begin(), name.find("{lang}") == name.npos ? languages.begin() + 1 : languages.end()};
}

std::string contentHash(std::string_view content) {
    uint64_t hash = 0xcbf29ce484222325; // FNV-1a
    // Bytes are read as unsigned, since a negative char would spread its sign over the upper bits
    // of the hash.
    for (unsigned char byte : content)
        hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

} // namespace sample
