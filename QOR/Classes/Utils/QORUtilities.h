#pragma once

#include "scene/Node.h"
#include "scene/SpriteFrame.h"

/// Small helpers for pages.
class QORUtilities {
public:
    static float lerp(float a, float b, float t) { return (b - a) * t + a; }
    /// Not clamped. An empty input range maps everything to outMin.
    static float mapValue(float value, float inMin, float inMax, float outMin, float outMax);

    /// Runs `times` steps of `dt` on each node, as if it had been running that long.
    static void updateParticles(const std::vector<engine::Node*>& nodes, int times, float dt);
    static void updateParticle(engine::Node* node, int times, float dt) { updateParticles({node}, times, dt); }

    /// The point less the part of the node's box that lies before its anchor.
    static engine::Vec2 getRelativePositionToAnchorPoint(const engine::Node* node, engine::Vec2 point);

    /// The node and all below it, a mask's stencil included.
    static void pauseChildren(engine::Node* node, bool pause);
    /// Freezes or resumes the current page's physics, if it has any.
    static void pausePhysicsChildren(bool pause);
};

class QORSpriteSheet {
public:
    /// The frames named by a printf format with one number, from `first` on, that are in the frame cache.
    static std::vector<engine::SpriteFrame> getFrames(const std::string& format, int count, int first);
};
