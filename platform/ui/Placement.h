#pragma once

#include "scene/Node.h"

#include <optional>

namespace engine {

/// A node's position and size as fractions of its parent's size. What is left empty keeps its value.
class Placement : public Component {
public:
    std::optional<float> x;
    std::optional<float> y;
    /// In points, added to `x` and `y`.
    Vec2 offset;
    std::optional<float> width;
    std::optional<float> height;
};

/// The relative layout pass: applies the placements of everything below `root`, parents first.
void layOut(Node& root);

} // namespace engine
