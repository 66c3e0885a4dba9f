/*
 * Flags and whole numbers are both derived from the conversion to double, so text is parsed as a
 * number in one place. Lookups that find nothing return a shared empty value, which can itself be
 * looked into, so a chain runs on past a missing key or index.
 */
#include "files/Value.h"

#include <charconv>
#include <climits>

namespace engine {
namespace {

template <class T>
const T& none() {
    // Never destroyed, so the references handed out stay valid until the process ends.
    static const auto& instance = *new T;
    return instance;
}

/// The number that the text starts with, or 0. Unlike strtod, this does not depend on the locale.
double leadingNumber(std::string_view text) {
    // from_chars takes neither leading blanks nor a plus sign. For blanks alone the search gives
    // npos, which min turns into the whole length. The text " +12px" reads as 12.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : 0;
}

} // namespace

bool Value::asBool() const {
    if (const auto* text = std::get_if<std::string>(&content); text && *text == "true")
        return true;
    return asDouble() != 0;
}

int Value::asInt() const {
    const double number = asDouble();
    // Casting NaN or a double beyond int's range would be undefined. Here 3e9 gives INT_MAX, and
    // 2.9 gives 2.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

double Value::asDouble() const {
    return std::visit(
        []<class T>(const T& held) -> double {
            if constexpr (std::is_arithmetic_v<T>)
                return held;
            else if constexpr (std::is_same_v<T, std::string>)
                return leadingNumber(held);
            else
                return 0;
        },
        content);
}

std::string Value::asString() const {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_arithmetic_v<T>)
                return fmt::format("{}", held);
            else if constexpr (std::is_same_v<T, std::string>)
                return held;
            else
                return "";
        },
        content);
}

const Array& Value::asArray() const {
    return is<Array>() ? std::get<Array>(content) : none<Array>();
}

const Dictionary& Value::asDictionary() const {
    return is<Dictionary>() ? std::get<Dictionary>(content) : none<Dictionary>();
}

const Value& Value::operator[](std::string_view key) const {
    const auto entry = asDictionary().find(key);
    return entry != asDictionary().end() ? entry->second : none<Value>();
}

const Value& Value::operator[](std::size_t index) const {
    return index < asArray().size() ? asArray()[index] : none<Value>();
}

bool Value::operator==(const Value& other) const {
    // The kinds must match too: int 1 differs from double 1.0, though both read as 1.
    return content == other.content;
}

} // namespace engine
