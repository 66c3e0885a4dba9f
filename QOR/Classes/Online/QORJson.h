#pragma once

#include "files/Value.h"

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

/// Feeds and pushes come from outside: a member is read only when it has the expected type.
namespace QORJson {

/// The document as values, when it is an object. Nothing for any other text, invalid UTF-8 or nesting deeper than
/// `depthLimit`.
std::optional<engine::Dictionary> parseObject(std::string_view text, int depthLimit = 32);

/// The names of the members of the document's object `key`, in the order the text gives them, each once; empty when
/// parseObject would give no such object.
std::vector<std::string> memberNames(std::string_view text, std::string_view key, int depthLimit = 32);
/// The same for the object at the end of a path of nested objects, such as {"ads", book}.
std::vector<std::string> memberNames(std::string_view text, std::initializer_list<std::string_view> path,
                                     int depthLimit = 32);

/// T is std::string, int, bool or engine::Dictionary. A value of another type gives nothing; a number with a
/// fraction is no int.
template <class T>
std::optional<T> as(const engine::Value& value) {
    if (!value.is<T>())
        return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>)
        return value.asString();
    else if constexpr (std::is_same_v<T, int>)
        return value.asInt();
    else if constexpr (std::is_same_v<T, bool>)
        return value.asBool();
    else
        return value.asDictionary();
}

/// Nothing when the member is missing or of another type.
template <class T>
std::optional<T> member(const engine::Dictionary& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() ? std::nullopt : as<T>(found->second);
}

template <class T>
std::optional<T> member(const engine::Value& object, std::string_view key) {
    return as<T>(object[key]);
}

} // namespace QORJson
