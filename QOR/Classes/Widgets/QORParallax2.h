#pragma once

#include "Core/QORReader.h"
#include "Widgets/QORLayerMover.h"

/// The parallax widget of the scene files. Each layer stands where the scene put it until something moves, and the
/// views inside build their skeletons anew when they enter as layers.
class QORParallax2 : public QORLayerMover {
public:
    /// Removes every skeleton below `node`.
    static void lookForSpines(engine::Node* node);
    static void scheduleChildsUpdate(engine::Node* node);

    bool canMove = true;

private:
    bool isEnabled() const override { return canMove; }
    void makeLayer(engine::Node& child, int z, engine::Vec2 ratio) override;
};

using QORParallax2Reader = QORReader<QORParallax2>;
