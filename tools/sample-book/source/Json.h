#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sample {

/// A mistake in a source. Each level it passes adds its name, so that the message leads to the place.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

template <class Work>
auto within(std::string_view place, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        fail("{}: {}", place, error.what());
    }
}

struct Vec {
    double x = 0;
    double y = 0;
};

/// A JSON value whose objects keep their order. An absent member reads as null; a wrong type is a mistake.
class Json {
public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Object };

    Json() = default;
    Json(bool value) : kind(Type::Bool), scalar(value) {}
    Json(int value) : kind(Type::Integer), scalar(value) {}
    Json(double value) : kind(Type::Real), scalar(value) {}
    Json(std::string value) : kind(Type::String), characters(std::move(value)) {}
    Json(const char* value) : Json(std::string(value)) {}

    static Json array(std::initializer_list<Json> items = {});
    static Json object(std::initializer_list<std::pair<std::string, Json>> members = {});
    /// Accepts comments and trailing commas.
    static Json parse(const std::string& text);

    Type type() const { return kind; }
    explicit operator bool() const { return kind != Type::Null; }
    bool isNumber() const { return kind == Type::Integer || kind == Type::Real; }
    bool isString() const { return kind == Type::String; }
    bool isArray() const { return kind == Type::Array; }
    bool isObject() const { return kind == Type::Object; }

    bool flag(bool absent = false) const;
    double number(double absent = 0) const;
    int integer(int absent = 0) const { return int(number(absent)); }
    std::string string(std::string_view absent = "") const;
    /// Two numbers, or one that stands for both.
    Vec pair(Vec absent = {}) const;

    /// The name under which this value stands in its object.
    const std::string& key() const { return name; }
    const Json& operator[](std::string_view key) const;
    const Json& at(size_t index) const;
    size_t size() const { return items.size(); }
    std::vector<Json>::const_iterator begin() const { return items.begin(); }
    std::vector<Json>::const_iterator end() const { return items.end(); }
    /// The items of an array; a single value counts as a list of one, null as an empty one.
    std::vector<Json> list() const;

    /// The member of that name, added when absent.
    Json& member(std::string_view key);
    void set(std::string_view key, Json value);
    void push(Json value);
    /// This object with the members of another laid over it.
    Json with(const Json& overrides) const;
    /// This object, or an object that holds this value under the key.
    Json expanded(std::string_view key) const;
    /// Fails unless this is an object whose keys are all among the blank-separated words.
    void allow(std::string_view keys) const;

    std::string dump() const;

private:
    void expect(bool holds, std::string_view what) const;

    Type kind = Type::Null;
    double scalar = 0;
    std::string characters;
    std::string name;
    std::vector<Json> items;
};

} // namespace sample
