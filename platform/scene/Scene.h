#pragma once

#include "scene/Node.h"

namespace engine {

/// A node as large as the visible area.
class Layer : public Node {
public:
    Layer();
};

/// The root of what the director shows.
class Scene : public Layer {};

} // namespace engine
