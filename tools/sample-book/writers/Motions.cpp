/*
 * Compiles a one-line script such as "2: sway arm; hop 0.5..1" into the JSON timelines of a
 * skeleton animation. buildAnimation cuts off the length and hands each motion to an Animation,
 * which parses the words into Motion records or events. Once all are added, timelines sorts them
 * and samples each part's channels at chosen moments. Waves depart from the pose and keyed motions
 * set it; valueAt combines the two.
 */
#include "writers/Motions.h"

#include "source/Words.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace sample {
namespace {

// Rotate and Alpha use x of a Vec alone, Translate and Scale use both x and y, and for Tint x is
// how far the colour has moved towards the motion's own.
enum class Channel { Rotate, Translate, Scale, Alpha, Tint };

constexpr double pi = std::numbers::pi;

// Counts in cycles, not radians: 0 at t = 0, 1 at 0.25 and back at 0 at 0.5.
double wave(double t) {
    return std::sin(2 * pi * t);
}

/// From 0 up to 1 and back, once in each cycle.
double bump(double t) {
    // It gives 0.5 at t = 0.25 and 1 at 0.5, so its first half also serves as the easing curve
    // between keys in Motion::at.
    return 0.5 - 0.5 * std::cos(2 * pi * t);
}

/// A motion that departs from the pose and returns to it. `at` gives the departure for an amount of 1.
struct Wave {
    std::string_view name;
    Channel channel;
    // The default strength, which a number in the script replaces.
    double amount;
    /// Cycles a second, or 0 for one cycle however long.
    double rate;
    // An idle motion that fills the whole animation is shifted in phase from one target to the
    // next.
    bool idle;
    Vec (*at)(double cycles);
};

constexpr Wave waves[] = {
    {"sway", Channel::Rotate, 4, 0, true, [](double t) { return Vec{wave(t)}; }},
    {"bob", Channel::Translate, 14, 0, true,
     [](double t) {
         return Vec{0, wave(t)};
     }},
    {"drift", Channel::Translate, 30, 0, true,
     [](double t) {
         return Vec{wave(t), 0};
     }},
    {"orbit", Channel::Translate, 30, 0, true,
     [](double t) {
         // As 2 * bump(t) is 1 - cos, this is a circle of radius 1 around (0, 1), which starts and
         // ends at the pose.
         return Vec{wave(t), 2 * bump(t)};
     }},
    {"swell", Channel::Scale, 0.05, 0, true,
     [](double t) {
         return Vec{bump(t), bump(t)};
     }},
    {"flutter", Channel::Scale, 0.6, 4, true,
     [](double t) {
         return Vec{-bump(t), 0};
     }},
    {"flap", Channel::Rotate, 25, 3, true, [](double t) { return Vec{wave(t)}; }},
    {"pulse", Channel::Alpha, 0.5, 0, true, [](double t) { return Vec{-bump(t)}; }},
    {"flicker", Channel::Alpha, 0.4, 1, true, [](double t) { return Vec{-(bump(2 * t) + bump(5 * t)) / 2}; }},
    {"hop", Channel::Translate, 80, 0, false,
     [](double t) {
         // Half a sine wave for each cycle, so one cycle is one jump that takes off and lands at
         // 0.
         return Vec{0, std::abs(wave(t / 2))};
     }},
    {"shake", Channel::Translate, 10, 3, false,
     [](double t) {
         // Both directions run in whole waves, 2 and 3 to the cycle, so the shake ends where it
         // began.
         return Vec{wave(2 * t), 0.4 * wave(3 * t)};
     }},
    {"wobble", Channel::Rotate, 14, 0, false, [](double t) { return Vec{wave(3 * t) * (std::ceil(t) - t)}; }},
    {"pop", Channel::Scale, 0.25, 0, false,
     [](double t) {
         return Vec{bump(t), bump(t)};
     }},
    {"blink", Channel::Scale, 0.9, 0, false,
     [](double t) {
         // The fourth power keeps the eye open for most of the cycle: a quarter of the way in, 0.5
         // becomes 0.0625. In the middle the height falls to 1 - 0.9 = 0.1.
         return Vec{0, -std::pow(bump(t), 4)};
     }},
    {"spin", Channel::Rotate, 360, 0, false, [](double t) { return Vec{t}; }},
};

/// A motion that sets the pose, through keys.
struct Keyed {
    std::string_view name;
    Channel channel;
    std::string_view keys;
};

constexpr Keyed keyed[] = {
    {"move", Channel::Translate, ""},  {"rotate", Channel::Rotate, ""},   {"scale", Channel::Scale, ""},
    {"alpha", Channel::Alpha, ""},     {"fadein", Channel::Alpha, "0>1"}, {"fadeout", Channel::Alpha, "1>0"},
    {"show", Channel::Alpha, "1"},     {"hide", Channel::Alpha, "0"},     {"tint", Channel::Tint, "0>1"},
    {"flash", Channel::Tint, "0>1>0"},
};

// One motion on one target. With a wave, amount and phase count; without one, the keys do, and
// addMotion sees to it that there is at least one. Times are in seconds from the start of the
// animation.
struct Motion {
    Channel channel;
    std::string target;
    double start = 0;
    double end = 0;
    const Wave* wave = nullptr;
    double amount = 0;
    // The number of cycles within the span, not in a second.
    double cycles = 1;
    double phase = 0;
    std::vector<Vec> keys;
    bool linear = false;
    Color color;

    Vec at(double time) const {
        // Outside the span t rests at 0 or 1, so the motion holds its first or last value. A span
        // without length jumps from 0 to 1 at its moment, which also avoids a division by zero.
        const double t = end > start ? std::clamp((time - start) / (end - start), 0.0, 1.0) : double(time >= end);
        if (wave) {
            const Vec unit = wave->at(t * cycles + phase);
            return {unit.x * amount, unit.y * amount};
        }
        // The keys are spread evenly over a cycle. With three keys, one cycle and t = 0.6, along
        // is 1.2: a fifth of the way from the second key to the third, eased to about 0.095. At t
        // = 1 the remainder would be 0 and show the first key again, so the last one is chosen
        // outright.
        const double along = (t < 1 ? std::fmod(t * cycles, 1) : 1) * double(keys.size() - 1);
        const Vec from = keys[size_t(along)], to = keys[size_t(std::ceil(along))];
        const double fraction = along - std::floor(along), eased = linear ? fraction : bump(fraction / 2);
        return {from.x + (to.x - from.x) * eased, from.y + (to.y - from.y) * eased};
    }
};

std::vector<Vec> parseKeys(std::string_view text) {
    std::vector<Vec> keys;
    // "0,10>20" gives the keys (0, 10) and (20, 20), as one number stands for both.
    for (const std::string& key : split(text, ">"))
        keys.push_back(toPair(key, ","));
    return keys;
}

// Collects the motions and events of one animation. It keeps references to the parts and the
// style, which must outlive it. Every add has to come before timelines.
class Animation {
public:
    Animation(double length, const std::vector<Part>& parts, const Style& style)
        : length(length), parts(parts), style(style) {}

    void add(const std::vector<std::string>& words) { words[0] == "event" ? addEvent(words) : addMotion(words); }

    Json timelines() {
        // inCharge relies on this order to let the last started motion win. Motions with equal
        // starts keep the order of the script, so the later one wins. The sort must come before
        // the parts are visited, as motionsOf hands out pointers into this vector.
        std::ranges::stable_sort(motions, {}, &Motion::start);
        Json result = Json::object();
        // A key at the full length on the clock bone marks the end of the animation even when no
        // motion lasts that long.
        result.member("bones").member(clockBone).member("rotate").push(Json::object({{"time", length}, {"angle", 0}}));
        for (const Part& part : parts) {
            addBoneTimelines(result, part);
            if (part.hasSlot)
                addColorTimeline(result, part);
        }
        std::ranges::stable_sort(events, {}, [](const Json& event) { return event["time"].number(); });
        for (const Json& event : events)
            result.member("events").push(event);
        return result;
    }

private:
    const Part* find(std::string_view name) const {
        const auto found = std::ranges::find(parts, name, &Part::name);
        return found == parts.end() ? nullptr : &*found;
    }

    void addEvent(const std::vector<std::string>& words) {
        // The words are "event", a name and a time, followed by options such as "int=3".
        if (words.size() < 3 || toNumber(words[2]) > length)
            fail("an event needs a name and a time within the animation");
        Json event = Json::object({{"time", toNumber(words[2])}, {"name", words[1]}});
        for (size_t i = 3; i < words.size(); ++i) {
            const auto [key, value] = cut(words[i], "=");
            event.set(key, key == "string" ? Json(value) : Json(toNumber(value)));
        }
        event.allow("time name int float string");
        events.push_back(event);
    }

    // Every motion starts out with the whole animation as its span; the words of the script then
    // change what they name.
    Motion defaults(const std::string& name) const {
        if (const auto* wave = std::ranges::find(waves, name, &Wave::name); wave != std::end(waves))
            return {.channel = wave->channel, .end = length, .wave = wave, .amount = wave->amount};
        if (const auto* kind = std::ranges::find(keyed, name, &Keyed::name); kind != std::end(keyed))
            return {
                .channel = kind->channel, .end = length, .keys = parseKeys(kind->keys), .color = style.color("accent")};
        fail("unknown motion \"{}\"", name);
    }

    void addMotion(const std::vector<std::string>& words) {
        Motion motion = defaults(words[0]);
        std::vector<std::string> targets;
        std::optional<double> cycles;
        for (size_t i = 1; i < words.size(); ++i) {
            const std::string& word = words[i];
            // The order of these tests matters. A part's name wins over any other meaning of a
            // word, and a span such as "0.5..2" must be caught before the test for digits and
            // dots, which it would pass.
            if (find(word)) {
                targets.push_back(word);
            } else if (word.find("..") != word.npos) {
                const Vec span = toPair(word, "..");
                motion.start = span.x;
                motion.end = span.y;
            } else if (word[0] == 'x' && asNumber(word.substr(1))) {
                cycles = toNumber(word.substr(1));
            } else if (word == "linear") {
                motion.linear = true;
            } else if (motion.channel == Channel::Tint && style.findColor(word)) {
                // Colours are looked up for tints alone, so a colour's name in another motion
                // fails further down.
                motion.color = style.color(word);
            } else if (word.find_first_not_of("0123456789.,->") != word.npos) {
                fail("\"{}\" is no part, amount or span", word);
            } else if (motion.wave) {
                // A bare number is the strength of a wave, but for a keyed motion it is the list
                // of values.
                motion.amount = toNumber(word);
            } else {
                motion.keys = parseKeys(word);
            }
        }
        if (!motion.wave && motion.keys.empty())
            fail("the motion needs values");
        if (motion.start < 0 || motion.start > motion.end || motion.end > length)
            fail("the span lies outside the animation");
        const double duration = motion.end - motion.start;
        // Rounding gives a wave whole cycles, so that it comes back to its start: flutter, at 4 a
        // second, makes 8 cycles in 2.1 seconds. An explicit "x" count is taken as it is.
        motion.cycles = cycles.value_or(motion.wave ? std::max(1.0, std::round(motion.wave->rate * duration)) : 1);

        if (targets.empty())
            targets.emplace_back("all");
        for (const std::string& target : targets) {
            motion.target = target;
            motions.push_back(motion);
            // The targets get phases of 0, 0.37, 0.74 and so on, so they do not move in step. A
            // motion with a shorter span gets no shift, since it would then jump away from the
            // pose at its start.
            if (motion.wave && motion.wave->idle && duration == length)
                motion.phase += 0.37;
        }
    }

    std::vector<const Motion*> motionsOf(const Part& part, Channel channel) const {
        std::vector<const Motion*> found;
        for (const Motion& motion : motions)
            if (motion.target == part.name && motion.channel == channel)
                found.push_back(&motion);
        return found;
    }

    /// The keyed motion in charge at a time: the last to have started, or else the first to come.
    static const Motion* inCharge(const std::vector<const Motion*>& candidates, double time) {
        const Motion* chosen = nullptr;
        for (const Motion* motion : candidates)
            if (!motion->wave && (!chosen || motion->start <= time))
                chosen = motion;
        return chosen;
    }

    // The keyed motion in charge sets the value, then each wave is added to it or, for scale and
    // alpha, multiplied into it: an alpha of 0.8 with pulse at its deepest is 0.8 * (1 - 0.5) =
    // 0.4.
    Vec valueAt(const Part& part, Channel channel, double time) const {
        const auto own = motionsOf(part, channel);
        const bool multiplies = channel == Channel::Scale || channel == Channel::Alpha;
        Vec value = channel == Channel::Alpha ? Vec{part.alpha} : multiplies ? Vec{1, 1} : Vec{};
        if (const Motion* base = inCharge(own, time)) {
            // A lone "hide" or "show" later in the animation implies the opposite before it.
            const bool waiting = time < base->start && base->keys.size() == 1;
            // A motion with several keys already holds its first key before it starts. With a
            // single key, channels other than alpha stay at the pose until then.
            value = !waiting                    ? base->at(time)
                    : channel == Channel::Alpha ? Vec{base->keys[0].x > 0 ? 0.0 : 1.0}
                                                : value;
        }
        for (const Motion* motion : own)
            if (motion->wave) {
                const Vec by = motion->at(time);
                value =
                    multiplies ? Vec{value.x * (1 + by.x), value.y * (1 + by.y)} : Vec{value.x + by.x, value.y + by.y};
            }
        return value;
    }

    /// Keys close enough for straight lines between them, without those that repeat their neighbours.
    template <class Key>
    Json sample(const std::vector<const Motion*>& sources, Key keyAt) const {
        // The set sorts the moments and drops doubles where motions overlap. Zero is always in it,
        // so each timeline has a key at the start.
        std::set<long> milliseconds = {0};
        for (const Motion* motion : sources) {
            const double duration = motion->end - motion->start;
            // Steps for one cycle: a wave gets 24, or more when a step would exceed 45 units of
            // its amount; a keyed motion gets 12 between neighbouring keys.
            const double detail =
                motion->wave ? std::max(24.0, std::abs(motion->amount) / 45) : 12.0 * double(motion->keys.size() - 1);
            // At most 60 steps a second, though short spans may have 8. Flap makes 6 cycles in 2
            // seconds, and its 144 steps become 120. A single key has a detail of 0 and still gets
            // one step.
            const int steps = int(std::clamp(detail * motion->cycles, 1.0, std::max(8.0, 60 * duration)));
            // A key one millisecond before the start holds the old value, so a jump there stays
            // sharp instead of becoming a slope from the key before.
            milliseconds.insert(std::max(0L, std::lround(motion->start * 1000) - 1));
            for (int i = 0; i <= steps; ++i)
                milliseconds.insert(std::lround((motion->start + duration * i / steps) * 1000));
        }
        std::vector<double> times;
        std::vector<Json> keys;
        std::vector<std::string> texts;
        for (const long time : milliseconds) {
            // Rounding to milliseconds can pass the end: a length of 1.0006 gives 1.001, which is
            // brought back to 1.0006.
            times.push_back(std::min(length, double(time) / 1000));
            keys.push_back(keyAt(times.back()));
            texts.push_back(keys.back().dump());
        }
        Json timeline = Json::array();
        // A key stays if it differs from either neighbour, which keeps both ends of a level
        // stretch: of 0, 0, 0, 5 just the second is dropped.
        for (size_t i = 0; i < keys.size(); ++i)
            if (i == 0 || texts[i] != texts[i - 1] || (i + 1 < keys.size() && texts[i] != texts[i + 1]))
                timeline.push(Json::object({{"time", times[i]}}).with(keys[i]));
        return timeline;
    }

    void addBoneTimelines(Json& result, const Part& part) const {
        // Adding 0.0 turns a negative zero into a plain one, so that the two do not count as
        // different texts in sample.
        const auto rounded = [](double value) { return std::round(value * 1000) / 1000 + 0.0; };
        for (const auto& [channel, name] :
             {std::pair{Channel::Rotate, "rotate"}, {Channel::Translate, "translate"}, {Channel::Scale, "scale"}}) {
            const auto own = motionsOf(part, channel);
            if (own.empty())
                continue;
            result.member("bones").member(part.name).set(
                name, sample(own, [&, channel = channel](double time) {
                    // Rotation changes sign on its way into the timeline, so a positive amount in
                    // a script is written as a negative angle.
                    const Vec value = valueAt(part, channel, time);
                    return channel == Channel::Rotate
                               ? Json::object({{"angle", rounded(-value.x)}})
                               : Json::object({{"x", rounded(value.x)}, {"y", rounded(value.y)}});
                }));
        }
    }

    /// Slots inherit no colour, so each gets what its part and the parts above it are given.
    void addColorTimeline(Json& result, const Part& part) const {
        // The motions of all parts above are included, so that keys also fall where one of them
        // changes. The walk ends when find knows no such parent.
        std::vector<const Motion*> sources;
        for (const Part* link = &part; link; link = find(link->parent))
            for (const Channel channel : {Channel::Alpha, Channel::Tint})
                std::ranges::copy(motionsOf(*link, channel), std::back_inserter(sources));
        if (sources.empty())
            return;
        result.member("slots").member(part.name).set(
            "color", sample(sources, [&](double time) {
                double alpha = 1;
                Color color = part.color;
                for (const Part* link = &part; link; link = find(link->parent)) {
                    // The part's own alpha counts even when nothing moves it, but a part above
                    // counts only if it has alpha motions. A part at 0.8 under one faded to 0.5
                    // gets 0.4.
                    if (link == &part || !motionsOf(*link, Channel::Alpha).empty())
                        alpha *= valueAt(*link, Channel::Alpha, time).x;
                    // Tints are mixed from the part upwards, so one from higher up lies over the
                    // part's own.
                    if (const Motion* tint = inCharge(motionsOf(*link, Channel::Tint), time))
                        color = color.mixed(tint->color, tint->at(time).x);
                }
                return Json::object({{"color", hexColor(color, alpha)}});
            }));
    }

    double length;
    const std::vector<Part>& parts;
    const Style& style;
    std::vector<Motion> motions;
    std::vector<Json> events;
};

} // namespace

std::string hexColor(Color color, double alpha) {
    // Clamping keeps each channel at two digits, whatever the waves add up to: 0.5 becomes 128, or
    // "80", and 1.2 becomes "ff".
    const auto byte = [](double value) { return std::lround(std::clamp(value, 0.0, 1.0) * 255); };
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(alpha));
}

Json buildAnimation(std::string_view script, const std::vector<Part>& parts, const Style& style) {
    const auto [length, motions] = cut(script, ":");
    Animation animation(toNumber(length), parts, style);
    // Blank motions between semicolons are dropped by split, so add always finds a first word.
    for (const std::string& motion : split(motions, ";"))
        within('"' + motion + '"', [&] { animation.add(split(motion)); });
    return animation.timelines();
}

} // namespace sample
