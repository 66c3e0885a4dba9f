#pragma once

#include "source/Json.h"

#include <array>
#include <optional>

/// Small tools for text: the pieces of the one-line notations for shapes, motions, sounds and texts, the two
/// languages of a text, and content hashes.
namespace sample {

inline constexpr std::array<std::string_view, 2> languages = {"en", "es"};

/// The trimmed, non-empty pieces between the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = " ");
/// What stands before and after the first separator; all of the text and nothing when there is none.
std::pair<std::string, std::string> cut(std::string_view text, std::string_view separator);
bool hasWord(std::string_view words, std::string_view word);
std::string replaced(std::string text, std::string_view pattern, std::string_view replacement);

std::optional<double> asNumber(std::string_view word);
double toNumber(std::string_view word);
/// Reads "3,4" or "3x4", as the separator says; one number stands for both.
Vec toPair(std::string_view word, std::string_view separator);

/// One language's part of "English|Español". A text without a bar serves both.
std::string inLanguage(std::string_view text, std::string_view language);
/// The languages that a name asks for: all when it holds "{lang}", otherwise the first.
std::vector<std::string_view> languagesOf(std::string_view name);

/// Sixteen hexadecimal digits that depend on the content alone.
std::string contentHash(std::string_view content);

} // namespace sample
