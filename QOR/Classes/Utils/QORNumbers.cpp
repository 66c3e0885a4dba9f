/*
 * Reads C-like numbers with from_chars, which takes neither leading white space nor a plus sign,
 * so both are cut off first.
 */
#include "Utils/QORNumbers.h"

#include <algorithm>
#include <charconv>

namespace {

template <class Number>
Number leadingNumber(std::string_view text) {
    // All-blank text gives npos; min turns it into the size.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (text.starts_with('+'))
        text.remove_prefix(1);
    // Stays 0 when from_chars fails, overflow included.
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

float QORNumbers::decimal(std::string_view text) {
    return leadingNumber<float>(text);
}

int QORNumbers::integer(std::string_view text) {
    return leadingNumber<int>(text);
}

std::pair<float, float> QORNumbers::pair(std::string_view text) {
    const auto blank = text.find(' ');
    return {decimal(text.substr(0, blank)), decimal(blank == text.npos ? text : text.substr(blank + 1))};
}
