#pragma once

#include "Widgets/QORTiltMover.h"
#include "skeleton/Skeleton.h"

/// Moves one bone of a skeleton by tilt and finger. Whoever makes it schedules it and places it in the tree.
class QORParallaxSpine : public QORTiltMover {
public:
    /// The bounds are offsets from where the bone is now; the bound setters take the bone's own coordinates.
    bool initWithRatios(engine::Skeleton* skeleton, std::string_view boneName, Tuning chosen);

    bool enabled = true;

private:
    bool isEnabled() const override { return enabled; }
    engine::Vec2 movedPosition() const override { return bone.position(); }
    void setMovedPosition(engine::Vec2 position) override { bone.setPosition(position); }

    engine::Bone bone;
};
