#pragma once

#include "physics/PhysicsWorld.h"

#include <unordered_map>

/// Pulls a node's body after every finger that lands on it: each finger holds an immovable anchor that follows it,
/// pinned to the body with a force of at most the joint factor times the body's mass. The finger must land where the
/// top-most draggable body is this one; other touches go on to later listeners. Claimed touches are swallowed.
class QORFingerDrag : public engine::Object {
public:
    /// The body tag bit of what a finger may drag.
    static constexpr int draggableTag = 128;

    using Callback = std::function<void()>;

    ~QORFingerDrag() override = default;

    /// Whether a's node lies above b's.
    static bool cmd(const engine::BodyShape& a, const engine::BodyShape& b);

    /// The root of the node's tree: where anchors go.
    static engine::Node* sceneOf(engine::Node& node);

    /// An immovable body at a world point, added to the scene, for a pin joint to hold on to.
    static engine::Node* makeAnchor(engine::Node& scene, engine::Vec2 point);

    engine::PhysicsBody* getPhysicsBody() const { return node->component<engine::PhysicsBody>(); }

    void setOnTouchBeganEventListener(Callback callback) { onBegan = std::move(callback); }
    void setOnTouchEndedEventListener(Callback callback) { onEnded = std::move(callback); }

    /// Starts listening to touches, at the fixed priority; done by the creators. Again changes nothing.
    void addEvents();

    virtual bool onTouchBegan(engine::Touch& touch);
    virtual void onTouchMoved(engine::Touch& touch);
    virtual void onTouchEnded(engine::Touch& touch);

protected:
    struct Tuning {
        float jointFactor;
        int priority;
        int jointTag = 0;
    };

    /// Gives the node the body.
    QORFingerDrag(engine::Node& node, const engine::Ref<engine::PhysicsBody>& body, engine::Node& scene, Tuning tuning);

    /// Whether a touch that begins may start a drag at all.
    virtual bool mayDrag() const { return true; }

    engine::Node* const node;
    engine::Node* const scene;
    Callback onBegan;
    Callback onMoved;
    Callback onEnded;

private:
    engine::PhysicsBody* draggableAt(engine::Vec2 point) const;

    const Tuning tuning;
    std::unordered_map<int, engine::Ref<engine::Node>> anchors{10};
    engine::Subscription listener;
};
