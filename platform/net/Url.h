#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// Makes any text safe as one path segment or query value: all but letters, digits and "-._~" becomes %XX.
std::string percentEncoded(std::string_view text);

/// Whether the address has one of the lower-case `schemes`, something after it, and no control character.
bool isUrlWithScheme(std::string_view address, std::initializer_list<std::string_view> schemes);

} // namespace engine
