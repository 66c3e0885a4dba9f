#pragma once

#include "Core/QORReader.h"
#include "Widgets/QORLayerMover.h"

/// A node that wants to know when the layer that directly holds it has been moved into a QORParallax.
class QORParallaxChild : public engine::Node {
public:
    virtual void addedToParallax() {}
};

/// The earlier form of QORParallax2. Its layers lose their per-frame work, keep their places only while the widget
/// stands at the origin, and never tilt while a finger is down.
class QORParallax : public QORLayerMover {
public:
    QORParallax() { setCanUpdateGyroscope(true); }

private:
    void makeLayer(engine::Node& child, int z, engine::Vec2 ratio) override;
    void onLayersMade() override;
};

using QORParallaxReader = QORReader<QORParallax>;
