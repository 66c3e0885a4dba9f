#pragma once

#include "Widgets/QORTiltMover.h"
#include "scene/ParallaxNode.h"

/// A tilt mover whose children become parallax layers.
class QORLayerMover : public QORTiltMover {
public:
    /// Holds the former children once they are layers, so that lookups on the widget no longer find them.
    const engine::Ref<engine::ParallaxNode> layerNode = engine::makeRef<engine::ParallaxNode>();

    /// One ratio for each child, in their order. The children leave the stage, cleaned up, and enter it again.
    bool initWithRatios(const std::vector<engine::Vec2>& ratios, const Tuning& chosen);

protected:
    /// Takes a child out of the widget and puts it into the layer node.
    virtual void makeLayer(engine::Node& child, int z, engine::Vec2 ratio) = 0;
    virtual void onLayersMade() {}

private:
    engine::Vec2 movedPosition() const override { return layerNode->position(); }
    void setMovedPosition(engine::Vec2 position) override { layerNode->setPosition(position); }
};
