#include "Online/QORJson.h"

#include <rapidjson/document.h>
#include <rapidjson/error/error.h>

namespace {

constexpr unsigned parseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;

/// Nothing when the value nests deeper than `depth` allows.
std::optional<engine::Value> toValue(const rapidjson::Value& json, int depth) {
    if (json.IsString())
        return engine::Value(std::string(json.GetString(), json.GetStringLength()));
    if (json.IsBool())
        return engine::Value(json.GetBool());
    if (json.IsInt())
        return engine::Value(json.GetInt());
    if (json.IsNumber())
        return engine::Value(json.GetDouble());
    if (json.IsNull())
        return engine::Value();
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
