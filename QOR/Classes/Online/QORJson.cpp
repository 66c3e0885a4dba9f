/*
 * Turns JSON text into engine values and gives an empty result for what it refuses. parseObject
 * parses the text and lets toValue copy the tree under a depth limit. memberNames calls
 * parseObject first as its check, then parses the same text again to get the order of the names.
 * Both parses share their flags and both ways keep the first of equal names, so they agree on
 * which object is meant.
 */
#include "Online/QORJson.h"

#include <rapidjson/document.h>
#include <rapidjson/error/error.h>

#include <set>

namespace {

// The parser must not recurse either, as the depth limit of toValue applies only once the whole
// text is parsed.
constexpr unsigned parseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;

/// Nothing when the value nests deeper than `depth` allows.
std::optional<engine::Value> toValue(const rapidjson::Value& json, int depth) {
    if (json.IsString())
        return engine::Value(std::string(json.GetString(), json.GetStringLength()));
    if (json.IsBool())
        return engine::Value(json.GetBool());
    // Tested before IsNumber, so 5 stays an int, while 5.5 and 3000000000 become doubles.
    if (json.IsInt())
        return engine::Value(json.GetInt());
    if (json.IsNumber())
        return engine::Value(json.GetDouble());
    if (json.IsNull())
        return engine::Value();
    // Plain values have returned above, so only arrays and objects use up depth: a limit of 1
    // allows {"a":1} but not {"a":{}}.
    if (depth <= 0)
        return std::nullopt;
    if (json.IsArray()) {
        engine::Array items;
        items.reserve(json.Size());
        for (const rapidjson::Value& item : json.GetArray()) {
            std::optional<engine::Value> value = toValue(item, depth - 1);
            if (!value)
                return std::nullopt;
            items.push_back(std::move(*value));
        }
        return engine::Value(std::move(items));
    }
    engine::Dictionary members;
    for (const auto& member : json.GetObject()) {
        std::optional<engine::Value> value = toValue(member.value, depth - 1);
        if (!value)
            return std::nullopt;
        // The first of two equal names wins.
        members.emplace(std::string(member.name.GetString(), member.name.GetStringLength()), std::move(*value));
    }
    return engine::Value(std::move(members));
}

} // namespace

std::optional<engine::Dictionary> QORJson::parseObject(std::string_view text, int depthLimit) {
    rapidjson::Document document;
    document.Parse<parseFlags>(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject())
        return std::nullopt;
    std::optional<engine::Value> value = toValue(document, depthLimit);
    if (!value)
        return std::nullopt;
    return value->asDictionary();
}

std::vector<std::string> QORJson::memberNames(std::string_view text, std::string_view key, int depthLimit) {
    return memberNames(text, {key}, depthLimit);
}

std::vector<std::string> QORJson::memberNames(std::string_view text, std::initializer_list<std::string_view> path,
                                              int depthLimit) {
    const std::optional<engine::Dictionary> document = parseObject(text, depthLimit);
    std::optional<engine::Dictionary> object = document;
    // A key that is missing or holds no object empties `object`, and the remaining keys are
    // skipped.
    for (const std::string_view key : path)
        if (object)
            object = member<engine::Dictionary>(*object, key);
    if (!object || path.size() == 0)
        return {};
    // Parsed again, as values keep no order. Of two equal names the first is the one that parseObject kept.
    rapidjson::Document json;
    json.Parse<parseFlags>(text.data(), text.size());
    // The walk is unchecked because the one above has already found an object at each key.
    const rapidjson::Value* found = &json;
    for (const std::string_view key : path)
        found = &found->FindMember(rapidjson::Value(rapidjson::StringRef(key.data(), key.size())))->value;
    std::vector<std::string> names;
    // The views point into `json`, which outlives this set.
    std::set<std::string_view> seen;
    // {"b":1,"a":2,"b":3} gives "b", "a".
    for (const auto& item : found->GetObject())
        if (const std::string_view name(item.name.GetString(), item.name.GetStringLength()); seen.insert(name).second)
            names.emplace_back(name);
    return names;
}
