/*
 * Lets the skeleton readers walk a parsed JSON document and take typed values from it, or stop
 * with an error that names the key concerned. A view only points into the document, so the
 * document must outlive the views and the text taken from them. members(), items() and operator[]
 * lead to further views, while the typed getters check the value and end in reject() when it does
 * not fit.
 */
#include "skeleton/JsonView.h"

#include <fmt/core.h>
#include <rapidjson/document.h>

#include <cmath>

namespace engine {
namespace {

/// Far beyond any real coordinate, time or angle, yet small enough that products of a few stay finite.
constexpr double largestNumber = 1e9;

std::string_view textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

} // namespace

JsonView::JsonView(const rapidjson::Value* viewed, std::string_view name)
    : value(viewed && !viewed->IsNull() ? viewed : nullptr), label(name) {}

bool JsonView::isList() const {
    return value && value->IsArray();
}

bool JsonView::isText() const {
    return value && value->IsString();
}

JsonView JsonView::operator[](std::string_view name) const {
    for (const JsonView& member : members())
        if (member.key() == name)
            return member;
    // The view of a missing member keeps the name that was asked for, so that a later reject() can
    // still say what is missing.
    return {nullptr, name};
}

std::vector<JsonView> JsonView::members() const {
    std::vector<JsonView> found;
    if (!value)
        return found;
    if (!value->IsObject())
        reject("is no object");
    found.reserve(value->MemberCount());
    for (const auto& member : value->GetObject())
        found.emplace_back(&member.value, textOf(member.name));
    return found;
}

std::vector<JsonView> JsonView::items() const {
    std::vector<JsonView> found;
    if (!value)
        return found;
    if (!isList())
        reject("is no list");
    for (const rapidjson::Value& item : value->GetArray())
        found.emplace_back(&item, label);
    return found;
}

std::string_view JsonView::text(std::optional<std::string_view> fallback) const {
    if (!value && fallback)
        return *fallback;
    if (!isText())
        reject("is no text");
    return textOf(*value);
}

float JsonView::number(std::optional<float> fallback) const {
    if (!value && fallback)
        return *fallback;
    // The comparison is negated so that a NaN would be refused as well.
    if (!value || !value->IsNumber() || !(std::abs(value->GetDouble()) <= largestNumber))
        reject("is no usable number");
    return value->GetFloat();
}

std::vector<float> JsonView::numbers() const {
    std::vector<float> found;
    for (const JsonView& item : items())
        found.push_back(item.number());
    return found;
}

std::size_t JsonView::index(std::size_t limit) const {
    const float whole = number();
    // The sign is tested before the cast, since converting -1 to an unsigned type is undefined.
    // With a limit of 3, 2 passes while 3, 2.5 and -1 are rejected.
    if (whole < 0 || whole != std::floor(whole) || static_cast<std::size_t>(whole) >= limit)
        reject("is out of range");
    return static_cast<std::size_t>(whole);
}

bool JsonView::flag(bool fallback) const {
    if (value && !value->IsBool())
        reject("is neither true nor false");
    return value ? value->GetBool() : fallback;
}

void JsonView::reject(std::string_view complaint) const {
    throw MalformedSkeleton(fmt::format("\"{}\" {}", label, complaint));
}

} // namespace engine
