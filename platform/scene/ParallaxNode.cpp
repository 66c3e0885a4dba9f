/*
 * Shifts layers against the movement of the node and its ancestors, whenever one of them moves.
 */
#include "scene/ParallaxNode.h"

namespace engine {

void ParallaxNode::addLayer(Node* layer, int z, Vec2 ratio, Vec2 offset) {
    if (!layer)
        return;
    layers.push_back({layer, ratio, offset});
    addChild(layer, z);
    onMoved();
}

void ParallaxNode::onMoved() {
    Vec2 absolute;
    for (const Node* node = this; node; node = node->parent())
        absolute += node->position();

    // With A.x = 100, ratio 0.25 and offset 0, the layer stands at -75, which leaves a net 25.
    for (const LayerRule& layer : layers)
        if (layer.node->parent() == this)
            layer.node->setPosition(-absolute + absolute * layer.ratio + layer.offset);
}

} // namespace engine
