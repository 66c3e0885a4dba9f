#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using Array = std::vector<Value>;
using Dictionary = std::map<std::string, Value, std::less<>>;

/// What a property list or the settings store holds. Reading never fails: flags, numbers and texts convert to one
/// another, and whatever is absent or of another kind reads as 0, false or empty.
///
///     int track = model["Chapters"][0]["Pages"][4]["TrackNumber"].asInt();
class Value {
public:
    Value() = default;
    Value(bool flag) : content(flag) {}
    Value(int number) : content(number) {}
    Value(double number) : content(number) {}
    Value(const char* text) : content(std::string(text)) {}
    Value(std::string_view text) : content(std::string(text)) {}
    Value(std::string text) : content(std::move(text)) {}
    Value(Array array) : content(std::move(array)) {}
    Value(Dictionary dictionary) : content(std::move(dictionary)) {}

    bool isNull() const { return is<std::monostate>(); }

    /// T is bool, int, double, std::string, Array or Dictionary.
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(content);
    }

    bool asBool() const;
    int asInt() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    std::string asString() const;
    const Array& asArray() const;
    const Dictionary& asDictionary() const;

    bool contains(std::string_view key) const { return asDictionary().contains(key); }
    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t index) const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int, double, std::string, Array, Dictionary> content;
};

} // namespace engine
