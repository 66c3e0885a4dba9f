#pragma once

#include <rapidjson/fwd.h>

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {

/// Ends the reading of a skeleton file. It never leaves SkeletonData::parse.
struct MalformedSkeleton : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A JSON value that may be absent. Reading it as the wrong type, or an absent one without a fallback, throws
/// MalformedSkeleton. An absent list or object is empty, and null counts as absent.
class JsonView {
public:
    JsonView(const rapidjson::Value* viewed, std::string_view name);

    explicit operator bool() const { return value != nullptr; }
    /// The name under which it, or the list that holds it, stands.
    std::string_view key() const { return label; }

    bool isList() const;
    bool isText() const;

    JsonView operator[](std::string_view name) const;
    std::vector<JsonView> members() const;
    std::vector<JsonView> items() const;

    std::string_view text(std::optional<std::string_view> fallback = {}) const;
    float number(std::optional<float> fallback = {}) const;
    std::vector<float> numbers() const;
    /// A whole number from 0 up to, but not including, `limit`.
    std::size_t index(std::size_t limit) const;
    bool flag(bool fallback) const;

    [[noreturn]] void reject(std::string_view complaint) const;

private:
    const rapidjson::Value* value;
    std::string_view label;
};

} // namespace engine
