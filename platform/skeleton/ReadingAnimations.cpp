/*
 * Reads one animation into timelines, each of which drives a run of neighbouring channels of the
 * setup pose. AnimationReader sorts the keys by kind and hands them to addNumbers() or
 * addChoices() with a function that turns a key into channel values. readTimeline() collects these
 * values for both, and readTimes() checks the times and extends the duration, for events too. Bone
 * keys are relative to the setup pose and are made absolute here, so the skeleton's bones, slots
 * and skins have to be read first.
 */
#include "skeleton/Reading.h"

namespace engine::reading {
namespace {

// An absent curve is linear, as is any text but "stepped". In the spread form missing fields have
// defaults: "curve" 0.25 and "c3" 0.75 alone give 0.25, 0, 0.75, 1.
Curve readCurve(JsonView key) {
    using enum Curve::Shape;
    const JsonView curve = key["curve"];
    if (!curve || curve.isText())
        return {curve.text("") == "stepped" ? Stepped : Linear};
    // Version 3.8 spreads the control points over four fields; earlier ones list them.
    if (!curve.isList())
        return {Bezier, curve.number(), key["c2"].number(0), key["c3"].number(1), key["c4"].number(1)};
    const std::vector<float> controls = curve.numbers();
    if (controls.size() != 4)
        curve.reject("needs four numbers");
    return {Bezier, controls[0], controls[1], controls[2], controls[3]};
}

/// Each "offsets" item moves one slot; the others keep their order in the places left free.
std::vector<std::size_t> readDrawOrder(JsonView key, const SkeletonData& data) {
    // With four slots and slot 0 moved by 2, place 2 takes slot 0 and the others fill up in order:
    // 1, 2, 0, 3. Without offsets the result is the setup order.
    std::vector<std::size_t> order(data.slots.size(), SkeletonData::none);
    std::vector<bool> isMoved(order.size());
    for (const JsonView& move : key["offsets"].items()) {
        const std::size_t slot = indexOfNamed(data.slots, move["slot"].text());
        // A negative offset wraps round in the unsigned sum: slot 3 with -1 comes to 2, while slot
        // 1 with -2 becomes huge and fails the bounds check below.
        const auto place = slot + static_cast<std::size_t>(std::lround(move["offset"].number()));
        if (isMoved[slot] || place >= order.size() || order[place] != SkeletonData::none)
            move["offset"].reject("leads to no free place");
        order[place] = slot;
        isMoved[slot] = true;
    }
    auto vacancy = order.begin();
    for (std::size_t slot = 0; slot < order.size(); ++slot) {
        if (isMoved[slot])
            continue;
        // There are as many free places as slots that have not moved, so the search always finds
        // one.
        vacancy = std::find(vacancy, order.end(), SkeletonData::none);
        *vacancy = slot;
    }
    return order;
}

class AnimationReader {
public:
    explicit AnimationReader(SkeletonData& target) : data(target) {}

    // Moves the finished animation out, which is why it can only be called on an rvalue: each
    // animation needs a new reader.
    Animation read(JsonView json) && {
        animation.name = json.key();
        for (const JsonView& bone : json["bones"].members())
            for (const JsonView& keys : bone.members())
                readBoneKeys(keys, data.bones[indexOfNamed(data.bones, bone.key())]);
        for (const JsonView& slot : json["slots"].members())
            for (const JsonView& keys : slot.members())
                readSlotKeys(keys, indexOfNamed(data.slots, slot.key()));
        for (const JsonView& skin : json["deform"].members())
            for (const JsonView& slot : skin.members())
                for (const JsonView& keys : slot.members())
                    readDeformKeys(keys, indexOfNamed(data.skins, skin.key()), indexOfNamed(data.slots, slot.key()));
        for (const char* spelling : {"drawOrder", "draworder"})
            addChoices(json[spelling], data.drawOrderChannel, [&](JsonView key) { return readDrawOrder(key, data); });

        const std::vector<JsonView> events = json["events"].items();
        const std::vector<float> times = readTimes(events);
        for (std::size_t i = 0; i < events.size(); ++i)
            animation.events.push_back({times[i], std::string(events[i]["name"].text())});
        return std::move(animation);
    }

private:
    void readBoneKeys(JsonView keys, const SkeletonData::Bone& bone) {
        using enum SkeletonData::BoneChannel;
        // This points into the setup pose, so nothing may add number channels while the keys are
        // read.
        const float* setup = &data.setupPose.numbers[bone.firstChannel];
        if (keys.key() == "rotate") {
            addNumbers(keys, bone.firstChannel + Rotation, [&](JsonView key) {
                // Angles and offsets add to the setup value, and scales multiply it: a setup
                // rotation of 30 with a key of 15 gives 45, a setup scale of 2 with a key of 1.5
                // gives 3. An absent field leaves the setup value.
                return std::vector{setup[Rotation] + key["angle"].number(0)};
            }).isAngle = true;
        } else if (keys.key() == "translate" || keys.key() == "shear") {
            // x + 1 is taken as the matching y channel, so X and Y, and ShearX and ShearY, must
            // stay neighbours.
            const std::size_t x = keys.key() == "shear" ? ShearX : X;
            addNumbers(keys, bone.firstChannel + x, [&](JsonView key) {
                return std::vector{setup[x] + key["x"].number(0), setup[x + 1] + key["y"].number(0)};
            });
        } else if (keys.key() == "scale") {
            addNumbers(keys, bone.firstChannel + ScaleX, [&](JsonView key) {
                return std::vector{setup[ScaleX] * key["x"].number(1), setup[ScaleY] * key["y"].number(1)};
            });
        } else {
            keys.reject("is no timeline of a bone");
        }
    }

    void readSlotKeys(JsonView keys, std::size_t slot) {
        if (keys.key() == "attachment") {
            addChoices(keys, data.slots[slot].placeholderChannel, [&](JsonView key) {
                // A key without a name empties the slot. A name that no skin uses still gets a
                // number, which then finds no attachment.
                return std::vector{key["name"] ? placeholderNumber(data, slot, key["name"].text())
                                               : SkeletonData::none};
            });
        } else if (keys.key() == "color" || keys.key() == "twoColor") {
            addNumbers(keys, data.slots[slot].colorChannel,
                       [&](JsonView key) { return readColor(key[keys.key() == "color" ? "color" : "light"]); });
        } else {
            keys.reject("is no timeline of a slot");
        }
    }

    void readDeformKeys(JsonView keys, std::size_t skin, std::size_t slot) {
        const auto& attachments = data.skins[skin].attachments;
        const auto found = attachments.find(placeholderNumber(data, slot, keys.key()));
        // Paths and clipping are left out, and so are their keys.
        if (found == attachments.end())
            return;
        const SkeletonData::Attachment& shape = found->second;
        if (shape.deformChannel == SkeletonData::none)
            keys.reject("cannot be deformed");

        addNumbers(keys, shape.deformChannel, [&](JsonView key) {
            // Whatever the key leaves out stays zero, which means undeformed. Four influences have
            // 8 displacements, and 4 given numbers from offset 2 fill places 2 to 5. The offset
            // may equal the size, which suits an empty list.
            std::vector<float> displacements(2 * shape.influences.size());
            const std::vector<float> given = key["vertices"].numbers();
            const std::size_t first = key["offset"] ? key["offset"].index(displacements.size() + 1) : 0;
            if (first + given.size() > displacements.size())
                key["vertices"].reject("is too long");
            std::ranges::copy(given, displacements.data() + first);
            return displacements;
        });
    }

    /// Also stretches the animation to cover them.
    std::vector<float> readTimes(const std::vector<JsonView>& keys) {
        std::vector<float> times;
        for (const JsonView& key : keys) {
            const float time = key["time"].number(0);
            // The first time is held against 0, so negative times are refused too; equal
            // neighbours are allowed.
            if (time < (times.empty() ? 0 : times.back()))
                key["time"].reject("runs backwards");
            times.push_back(time);
            animation.duration = std::max(animation.duration, time);
        }
        return times;
    }

    template <class Value, class ReadValues>
    Timeline<Value> readTimeline(JsonView keys, std::size_t firstChannel, ReadValues readValues) {
        Timeline<Value> timeline{.firstChannel = firstChannel, .times = readTimes(keys.items())};
        for (const JsonView& key : keys.items()) {
            const auto values = readValues(key);
            timeline.width = values.size();
            // The values lie key after key: two keys of a translation give x, y, x, y. Each key
            // has to yield the same count, since the timeline has a single width.
            timeline.values.insert(timeline.values.end(), values.begin(), values.end());
        }
        return timeline;
    }

    template <class ReadValues>
    NumberTimeline& addNumbers(JsonView keys, std::size_t firstChannel, ReadValues readValues) {
        NumberTimeline timeline{readTimeline<float>(keys, firstChannel, readValues)};
        for (const JsonView& key : keys.items())
            timeline.curves.push_back(readCurve(key));
        return animation.numbers.emplace_back(std::move(timeline));
    }

    template <class ReadValues>
    void addChoices(JsonView keys, std::size_t firstChannel, ReadValues readValues) {
        if (keys)
            animation.choices.push_back(readTimeline<std::size_t>(keys, firstChannel, readValues));
    }

    SkeletonData& data;
    Animation animation;
};

} // namespace

// The skeleton may change too, when a key names a placeholder that has no number yet.
Animation readAnimation(JsonView animation, SkeletonData& data) {
    return AnimationReader(data).read(animation);
}

} // namespace engine::reading
