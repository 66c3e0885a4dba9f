#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// Everything about a skeleton that animations can key, as two flat lists. SkeletonData says what lies where.
struct Channels {
    /// What can be blended: the bones' local transforms, the slots' colours, the displacements of vertices.
    std::vector<float> numbers;
    /// What can only be switched: the placeholder that each slot shows, and the draw order.
    std::vector<std::size_t> choices;
};

/// How a value travels from one key to the next.
struct Curve {
    enum class Shape { Linear, Stepped, Bezier };

    /// The share of the way covered after a share of the time.
    float progress(float elapsed) const;

    Shape shape = Shape::Linear;
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;
};

/// Keys for `width` neighbouring channels. Before its first key it leaves them alone.
template <class Value>
struct Timeline {
    std::size_t firstChannel = 0;
    std::size_t width = 1;
    /// In ascending order.
    std::vector<float> times;
    /// `width` for each time. They are final values: the setup pose is already worked in.
    std::vector<Value> values;
};

struct NumberTimeline : Timeline<float> {
    /// One for each time.
    std::vector<Curve> curves;
    /// Angles take the short way round.
    bool isAngle = false;
};

using ChoiceTimeline = Timeline<std::size_t>;

struct Animation {
    struct Event {
        float time = 0;
        std::string name;
    };

    /// Moves the keyed numbers towards their values at `time`, all the way at weight 1, and sets the keyed choices.
    void apply(Channels& channels, float time, float weight = 1) const;

    std::string name;
    float duration = 0;
    std::vector<NumberTimeline> numbers;
    std::vector<ChoiceTimeline> choices;
    /// In order of time.
    std::vector<Event> events;
};

} // namespace engine
