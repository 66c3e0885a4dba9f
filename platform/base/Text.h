#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Changes ASCII letters only, whatever the locale, so UTF-8 stays intact.
inline std::string lowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return result;
}

} // namespace engine
