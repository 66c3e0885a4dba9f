/*
 * Reads the JSON text of a skeleton into a SkeletonData whose animated values lie in two flat
 * arrays of the setup pose, numbers and choices, and are referred to by channel index. The stages
 * run in a fixed order, since later ones look up what earlier ones stored: bones, slots, draw
 * order, skins, animations. A MalformedSkeleton from any stage ends up in SkeletonData::parse(),
 * which logs it and returns nothing.
 */
#include "skeleton/Reading.h"

#include "base/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <charconv>
#include <filesystem>

namespace engine {
namespace reading {
namespace {

/// The enumerator whose place the text has among the names; the first when absent.
template <class Enum>
Enum readEnum(JsonView json, std::initializer_list<std::string_view> names) {
    // The names must stand in the order of the enumerators, as the place found is cast to the
    // enum: "noScale" gives 3.
    const auto found = std::ranges::find(names, json.text(*names.begin()));
    if (found == names.end())
        json.reject("has an unknown value");
    return static_cast<Enum>(found - names.begin());
}

void readBone(JsonView json, SkeletonData& data) {
    // The parent is looked up before this bone is added, so parents come before their children,
    // and Pose::placeBones() relies on it. The channels must follow the order of BoneChannel,
    // through which they are read.
    data.bones.push_back({
        .name = std::string(json["name"].text()),
        .parent = json["parent"] ? indexOfNamed(data.bones, json["parent"].text()) : SkeletonData::none,
        .length = json["length"].number(0),
        .inheritance = readEnum<SkeletonData::Inheritance>(
            json["transform"],
            {"normal", "onlyTranslation", "noRotationOrReflection", "noScale", "noScaleOrReflection"}),
        .firstChannel = addChannels(data, {json["x"].number(0), json["y"].number(0), json["rotation"].number(0),
                                           json["scaleX"].number(1), json["scaleY"].number(1), json["shearX"].number(0),
                                           json["shearY"].number(0)}),
    });
}

void readSlot(JsonView json, SkeletonData& data) {
    const auto color = readColor(json["color"]);
    data.slots.push_back({
        .name = std::string(json["name"].text()),
        .bone = indexOfNamed(data.bones, json["bone"].text()),
        .blending = readEnum<SkeletonData::Blending>(json["blend"], {"normal", "additive", "multiply", "screen"}),
        .colorChannel = addChannels(data, {color.begin(), color.end()}),
        .placeholderChannel = data.setupPose.choices.size(),
    });
    // The slot has to be in the list before placeholderNumber() can add a name to it. The push
    // below fills the channel that placeholderChannel was just set to.
    const JsonView shown = json["attachment"];
    data.setupPose.choices.push_back(shown ? placeholderNumber(data, data.slots.size() - 1, shown.text())
                                           : SkeletonData::none);
}

SkeletonData readSkeleton(JsonView json, const Atlas& atlas, std::string_view source) {
    SkeletonData data;
    data.name = std::filesystem::path(source).stem();
    data.size = {json["skeleton"]["width"].number(0), json["skeleton"]["height"].number(0)};

    for (const JsonView& bone : json["bones"].items())
        readBone(bone, data);
    if (data.bones.empty())
        json["bones"].reject("is empty");

    for (const JsonView& slot : json["slots"].items())
        readSlot(slot, data);
    // One choice for each place in the drawing order, at first slot i at place i. With three
    // slots, choices 0 to 2 hold placeholders and 3 to 5 the draw order, so drawOrderChannel is 3.
    data.drawOrderChannel = data.setupPose.choices.size();
    for (std::size_t slot = 0; slot < data.slots.size(); ++slot)
        data.setupPose.choices.push_back(slot);

    bool isWhole = readSkins(json["skins"], atlas, data);
    for (const JsonView& animation : json["animations"].members())
        data.animations.push_back(readAnimation(animation, data));

    for (const char* constraints : {"ik", "transform", "path"})
        isWhole &= json[constraints].items().empty();
    if (!isWhole)
        log("Skeleton {} is loaded without its constraints, paths, points and clipping", source);
    return data;
}

} // namespace

std::array<float, 4> readColor(JsonView color) {
    const std::string_view digits = color.text("ffffffff");
    std::uint32_t packed = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is no hex digit, so reaching the end means
    // eight valid digits. "ff800040" gives about 1, 0.5, 0 and 0.25.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, packed, 16).ptr != end)
        color.reject("is no colour");
    const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::size_t addChannels(SkeletonData& data, const std::vector<float>& values) {
    std::vector<float>& numbers = data.setupPose.numbers;
    numbers.insert(numbers.end(), values.begin(), values.end());
    return numbers.size() - values.size();
}

std::size_t placeholderNumber(SkeletonData& data, std::size_t slot, std::string_view name) {
    // emplace() leaves a known name alone. The count runs over all slots, so a number stands for
    // slot and name together, and skins can key their attachments by it alone.
    const auto [placeholder, isNew] = data.slots[slot].placeholders.emplace(name, data.placeholderCount);
    if (isNew)
        ++data.placeholderCount;
    return placeholder->second;
}

} // namespace reading

std::optional<SkeletonData> SkeletonData::parse(std::string_view json, const Atlas& atlas, std::string_view source) {
    try {
        rapidjson::Document document;
        // The iterative parser does not recurse, so deep nesting does not use up the call stack.
        if (document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size()).HasParseError())
            throw MalformedSkeleton(rapidjson::GetParseError_En(document.GetParseError()));
        return reading::readSkeleton({&document, "the file"}, atlas, source);
    } catch (const MalformedSkeleton& error) {
        log("Malformed skeleton {}: {}", source, error.what());
        return {};
    }
}

} // namespace engine
