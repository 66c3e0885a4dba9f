#include "net/Url.h"

#include "base/Text.h"

namespace engine {

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string result;
    for (const char c : text) {
        if (unreserved.find(c) != std::string_view::npos)
            result += c;
        else
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

bool isUrlWithScheme(std::string_view address, std::initializer_list<std::string_view> schemes) {
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon + 1 == address.size())
        return false;
    return std::ranges::count(schemes, lowerCase(address.substr(0, colon))) > 0 &&
           std::ranges::none_of(address, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

} // namespace engine
