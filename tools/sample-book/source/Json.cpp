/*
 * Holds JSON as a tree of one value type, with parsing, checked reading, editing and printing. The
 * kind says whether scalar, characters or items carries the value; an object is a list of items
 * that each know their own name, which keeps the order and makes a lookup a linear search. Readers
 * treat null as absent and return the caller's default, while a wrong type goes through expect and
 * throws. RapidJSON serves only to parse, and convert copies its result into this type.
 */
#include "source/Json.h"

#include "source/Words.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>

namespace sample {
namespace {

Json convert(const rapidjson::Value& value) {
    if (value.IsBool())
        return value.GetBool();
    // Asked before IsNumber, which integers satisfy too: 3 becomes an Integer, while 3.5 or a
    // number too large for an int becomes a Real.
    if (value.IsInt())
        return value.GetInt();
    if (value.IsNumber())
        return value.GetDouble();
    if (value.IsString())
        return value.GetString();
    if (value.IsArray()) {
        Json array = Json::array();
        for (const auto& item : value.GetArray())
            array.push(convert(item));
        return array;
    }
    if (!value.IsObject())
        return {};
    Json object = Json::object();
    for (const auto& member : value.GetObject()) {
        if (object[member.name.GetString()])
            fail("the key \"{}\" appears twice", member.name.GetString());
        object.set(member.name.GetString(), convert(member.value));
    }
    return object;
}

std::string quoted(std::string_view text) {
    std::string result = "\"";
    for (char c : text)
        result += c == '"' || c == '\\' || (c >= 0 && c < ' ') ? fmt::format("\\u{:04x}", int(c)) : std::string(1, c);
    return result + '"';
}

} // namespace

Json Json::array(std::initializer_list<Json> items) {
    Json result;
    result.kind = Type::Array;
    result.items = items;
    return result;
}

// A repeated key keeps its first place and takes the last value.
Json Json::object(std::initializer_list<std::pair<std::string, Json>> members) {
    Json result;
    result.kind = Type::Object;
    for (const auto& [key, value] : members)
        result.set(key, value);
    return result;
}

Json Json::parse(const std::string& text) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(text.c_str());
    // RapidJSON reports an offset in the text; the line feeds before it give the line number.
    if (document.HasParseError())
        fail("line {}: {}", 1 + std::count(text.data(), text.data() + document.GetErrorOffset(), '\n'),
             rapidjson::GetParseError_En(document.GetParseError()));
    return convert(document);
}

// The value's own name and at most 60 characters of its content go into the message.
void Json::expect(bool holds, std::string_view what) const {
    if (!holds)
        fail("\"{}\" must be {}, not {:.60}", name, what, dump());
}

// This and the next two readers let null pass the check and then return the default.
bool Json::flag(bool absent) const {
    expect(!*this || kind == Type::Bool, "true or false");
    return *this ? scalar != 0 : absent;
}

double Json::number(double absent) const {
    expect(!*this || isNumber(), "a number");
    return *this ? scalar : absent;
}

std::string Json::string(std::string_view absent) const {
    expect(!*this || isString(), "a string");
    return *this ? characters : std::string(absent);
}

Vec Json::pair(Vec absent) const {
    if (!*this)
        return absent;
    if (isNumber())
        return {scalar, scalar};
    expect(isArray() && size() == 2, "two numbers");
    return {items[0].number(), items[1].number()};
}

// A miss returns a shared null, so lookups can be chained: object["a"]["b"] is null when "a" is
// absent. A found reference is good only until the object changes.
const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const auto found = std::ranges::find(items, key, &Json::name);
    return isObject() && found != items.end() ? *found : null;
}

// Scalars and null have no items, so they fail here for any index.
const Json& Json::at(size_t index) const {
    expect(index < size(), fmt::format("a list of at least {}", index + 1));
    return items[index];
}

std::vector<Json> Json::list() const {
    return isArray() || !*this ? items : std::vector<Json>(1, *this);
}

// Turns the value into an object if it is not one yet. Adding a member may move the others, so
// earlier references to them must not be used afterwards.
Json& Json::member(std::string_view key) {
    kind = Type::Object;
    if (const auto found = std::ranges::find(items, key, &Json::name); found != items.end())
        return *found;
    items.emplace_back().name = key;
    return items.back();
}

void Json::set(std::string_view key, Json value) {
    // The assignment below replaces the whole member, name included, so the name has to be set
    // first.
    value.name = key;
    member(key) = std::move(value);
}

void Json::push(Json value) {
    kind = Type::Array;
    items.push_back(std::move(value));
}

// Members are replaced whole, not merged: {"a": 1, "b": {"c": 2}} with {"b": 3} gives {"a": 1,
// "b": 3}. Null overrides give a plain copy. The overrides may be a member of this object, since
// only the copy changes.
Json Json::with(const Json& overrides) const {
    overrides.expect(!overrides || overrides.isObject(), "an object");
    Json result = *this;
    for (const Json& value : overrides)
        result.set(value.name, value);
    return result;
}

Json Json::expanded(std::string_view key) const {
    return isObject() ? *this : object({{std::string(key), *this}});
}

void Json::allow(std::string_view keys) const {
    expect(isObject(), "an object");
    for (const Json& value : items)
        if (!hasWord(keys, value.name))
            fail("unknown key \"{}\" (known: {})", value.name, keys);
}

std::string Json::dump() const {
    switch (kind) {
    case Type::Null:
        return "null";
    case Type::Bool:
        return scalar != 0 ? "true" : "false";
    case Type::Integer:
        return std::to_string(int(scalar));
    case Type::Real:
        // Six significant digits, so a Real may lose precision; 2.0 prints as 2 and would be read
        // back as an Integer.
        return fmt::format("{:.6g}", scalar);
    case Type::String:
        return quoted(characters);
    default:
        std::string body;
        // No value prints as nothing, so an empty body marks the first item, which gets no comma.
        for (const Json& value : items)
            body += (body.empty() ? "" : ",") + (isObject() ? quoted(value.name) + ':' : "") + value.dump();
        return isObject() ? '{' + body + '}' : '[' + body + ']';
    }
}

} // namespace sample
