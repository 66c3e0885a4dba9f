#pragma once

#include "files/Value.h"

#include <optional>

namespace engine {

/// The top value of an XML property list. A missing or damaged file is reported and reads as an empty dictionary.
Value readPropertyList(std::string_view path);

/// Writes the file whole or not at all. Null values are left out, and texts are written as `keepsText` says.
bool writePropertyList(std::string_view path, const Value& value);

/// Nothing when the text is not a property list.
std::optional<Value> parsePropertyList(std::string_view xml);

std::string formatPropertyList(const Value& value);

/// Whether a property list keeps the text as it is: UTF-8 of characters that XML 1.0 allows. Any other character,
/// and any byte that is no UTF-8, is written as U+FFFD, so that the file stays well-formed.
bool keepsText(std::string_view text);

} // namespace engine
