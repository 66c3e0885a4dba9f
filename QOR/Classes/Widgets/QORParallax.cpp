/*
 * Moves each child into the layer node at its own position, then tells the interested nodes
 * directly inside the layers.
 */
#include "Widgets/QORParallax.h"

using namespace engine;

void QORParallax::makeLayer(Node& child, int z, Vec2 ratio) {
    child.removeFromParent();
    layerNode->addLayer(&child, z, ratio, child.position());
}

void QORParallax::onLayersMade() {
    // Copies, so that addedToParallax may change the tree.
    for (Node* layer : Children(layerNode->children()))
        for (Node* child : Children(layer->children()))
            if (auto* interested = dynamic_cast<QORParallaxChild*>(child))
                interested->addedToParallax();
}
