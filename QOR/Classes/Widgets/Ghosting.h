#pragma once

#include "skeleton/Skeleton.h"

/// A trail of fading after-images of a skeleton: every 0.02 s a frozen, faint, additive copy of its pose, at the
/// origin of the trail's parent, which fades out over 2 s. The skeleton's parent bears the skeleton's name.
class Ghosting : public engine::Node {
public:
    explicit Ghosting(engine::Skeleton* source) : source(source) {}

    bool init() override;
    void onEnter() override;

    /// Makes one ghost, which makes the next. Nothing once the trail or its skeleton has left the stage.
    void createGhost();
    /// Ghosts already made still fade.
    void stopEffect() { active = false; }

private:
    const engine::Ref<engine::Skeleton> source;
    bool active = true;
};
