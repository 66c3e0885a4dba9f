/*
 * Holds stateless helpers that map numbers, step and pause nodes, and collect sprite frames.
 * Pausing nodes and pausing physics are separate: pauseChildren walks a node tree, while
 * pausePhysicsChildren sets the speed of the current scene's world.
 */
#include "Utils/QORUtilities.h"

#include "Core/QORManager.h"
#include "Utils/QORMask.h"
#include "base/Log.h"
#include "physics/PhysicsWorld.h"
#include "scene/SpriteFrameCache.h"

#include <cstdio>

using namespace engine;

// For example, 5 from 0..10 to 100..200 gives 100 * 5 / 10 + 100 = 150.
float QORUtilities::mapValue(float value, float inMin, float inMax, float outMin, float outMax) {
    if (inMax == inMin)
        return outMin;
    return (outMax - outMin) * (value - inMin) / (inMax - inMin) + outMin;
}

void QORUtilities::updateParticles(const std::vector<Node*>& nodes, int times, float dt) {
    // The passes are the outer loop, so all nodes advance together, step by step.
    for (int pass = 0; pass < times; ++pass)
        for (Node* node : nodes)
            if (node)
                node->update(dt);
}

Vec2 QORUtilities::getRelativePositionToAnchorPoint(const Node* node, Vec2 point) {
    const Size box = node->boundingBox().size;
    return {point.x - box.width * node->anchor().x, point.y - box.height * node->anchor().y};
}

void QORUtilities::pauseChildren(Node* node, bool pause) {
    if (!node)
        return;
    if (auto* mask = dynamic_cast<QORMask*>(node))
        pauseChildren(mask->clippingNode->stencil(), pause);
    node->setPaused(pause);
    // Loops over a copy, so changes to the child list cannot upset the walk.
    for (const Ref<Node>& child : Node::Children(node->children()))
        pauseChildren(child, pause);
}

void QORUtilities::pausePhysicsChildren(bool pause) {
    if (Scene* scene = QORManager::sharedQORManager()->getCurrentScene())
        if (PhysicsWorld* world = PhysicsWorld::of(*scene))
            world->setSpeed(pause ? 0 : 1);
}

std::vector<SpriteFrame> QORSpriteSheet::getFrames(const std::string& format, int count, int first) {
    std::vector<SpriteFrame> frames;
    for (int index = first; index < first + count; ++index) {
        std::array<char, 100> name{};
        // snprintf returns the full length, so 100 or more means a cut-off name, which is not
        // looked up.
        const int length = std::snprintf(name.data(), name.size(), format.c_str(), index);
        const auto frame = length > 0 && length < static_cast<int>(name.size())
                               ? SpriteFrameCache::instance().find(name.data())
                               : std::nullopt;
        if (frame)
            frames.push_back(*frame);
        else
            log("No sprite frame {}", name.data());
    }
    return frames;
}
