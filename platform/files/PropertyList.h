#pragma once

#include "files/Value.h"

#include <optional>

namespace engine {

/// The top value of an XML property list. A missing or damaged file is reported and reads as an empty dictionary.
Value readPropertyList(std::string_view path);

/// Writes the file whole or not at all. Null values are left out.
bool writePropertyList(std::string_view path, const Value& value);

/// Nothing when the text is not a property list.
std::optional<Value> parsePropertyList(std::string_view xml);

std::string formatPropertyList(const Value& value);

} // namespace engine
