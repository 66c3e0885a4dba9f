#pragma once

#include "scene/Node.h"

namespace engine {

/// Places each layer at -A + A * ratio + offset, A being the sum of its own and its ancestors' positions.
class ParallaxNode : public Node {
public:
    ParallaxNode() { followMoves(); }

    void addLayer(Node* layer, int z, Vec2 ratio, Vec2 offset);

private:
    struct LayerRule {
        Ref<Node> node;
        Vec2 ratio;
        Vec2 offset;
    };

    void onMoved() override;

    std::vector<LayerRule> layers;
};

} // namespace engine
