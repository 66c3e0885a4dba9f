/*
 * Builds a rope from child nodes and joints on entering, then slows its parts a little in every
 * update. Touches reach it two ways: handles drag the links and the head, while the node's own
 * listener answers touches on empty space by pulling a parked ball to the finger. References must
 * be gathered before the physics is set up, because the joints follow the sorted links. The sound
 * volume is updated before the chain, so it follows the motion found in the previous update.
 */
#include "Physics/QORPhysicsChain.h"

#include "Core/QORAudioManager.h"
#include "Core/QORManager.h"
#include "base/Log.h"

#include <algorithm>

using namespace engine;

namespace {

// These amounts come off once per update, whatever dt is.
constexpr Vec2 linearSlowDown{1, 1};
constexpr float linkSpinSlowDown = 0.2f;
constexpr float headSpinSlowDown = 0.1f;
constexpr float fadeSeconds = 0.3f;

/// Moves a value toward 0 without crossing it.
float slowDown(float value, float amount) {
    // With an amount of 1, a value of 3 becomes 2, -3 becomes -2, and 0.5 stops at 0 instead of
    // turning into -0.5.
    return value > 0 ? std::max(value - amount, 0.f) : std::min(value + amount, 0.f);
}

} // namespace

bool QORPhysicsChain::init() {
    // A cancelled touch counts as ended, or the ball would stay with it.
    const auto end = [this](Touch& touch) { onTouchEnded(touch); };
    listen({.began = [this](Touch& touch) { return onTouchBegan(touch); },
            .moved = [this](Touch& touch) { onTouchMoved(touch); },
            .ended = end,
            .cancelled = end});
    return true;
}

void QORPhysicsChain::onEnter() {
    Node::onEnter();
    setReferences();
    setupPhysics();
}

void QORPhysicsChain::onExit() {
    Node::onExit();
    // The handle count picks body names and the first joint's partner in setupPhysics, so it must
    // be back at zero before the next entry.
    linkHandles.clear();
    headHandle = nullptr;
}

void QORPhysicsChain::setReferences() {
    anchor = require("anchorPoint");
    links.clear();
    for (Node* child : children())
        if (child->name().find(linkPrefix) != std::string::npos)
            links.push_back(child);
    // Names compare as text, so "chain10" sorts before "chain2"; numbers of equal width, such as
    // "chain02", keep the rope in order.
    std::ranges::sort(links, compChainList);
    head = find("head");
}

Ref<QORDraggableCustom> QORPhysicsChain::handleFor(Node* node, std::string_view bodyName) {
    Ref<QORDraggableCustom> handle =
        QORDraggableCustom::create(node, bodyName, QORFingerDrag::sceneOf(*this), jointFactor, 1);
    // All handles share one held flag, which gates the sound. A null handle is passed on for the
    // caller to skip.
    if (handle) {
        handle->setOnTouchBeganEventListener([this] { held = true; });
        handle->setOnTouchEndedEventListener([this] { held = false; });
    }
    return handle;
}

void QORPhysicsChain::setupPhysics() {
    PhysicsWorld* world = PhysicsWorld::of(*this);
    if (!world) {
        log("A rope needs a physics scene");
        return;
    }
    world->setGravity({0, -1700});
    makeBall();

    anchor->addComponent(
        makeRef<PhysicsBody>(PhysicsBody::Kind::Static, PhysicsShape::edgeBox({20, 20}, {.density = 0.1f}, 10)));

    if (head)
        headHandle = handleFor(head, "head");

    // The pivot is the position of the upper neighbour, converted to world coordinates. Joined
    // bodies do not collide, so neighbours may overlap at the pivot. If either body is missing, no
    // joint is made.
    const auto join = [world](PhysicsBody* first, Node* second, Node* at) {
        PhysicsBody* secondBody = second->component<PhysicsBody>();
        if (first && secondBody)
            world->addJoint({.first = first,
                             .second = secondBody,
                             .point = at->parent()->toWorld(at->position()),
                             .bodiesCollide = false});
    };
    for (Node* link : links) {
        // Names alternate by handles made, not by links visited: counts 0, 1, 2 give "chain1",
        // "chain2", "chain1". A link without a body is skipped, and the next one is joined to the
        // last that has one.
        const std::string bodyName = fmt::format("{}{}", linkPrefix, linkHandles.size() % 2 + 1);
        const Ref<QORDraggableCustom> handle = handleFor(link, bodyName);
        if (!handle)
            continue;
        Node* previous = linkHandles.empty() ? anchor : linkHandles.back()->getPhysicsBody()->owner();
        linkHandles.push_back(handle);
        join(previous->component<PhysicsBody>(), link, previous);
    }
    if (head && headHandle && !linkHandles.empty()) {
        Node* last = linkHandles.back()->getPhysicsBody()->owner();
        join(last->component<PhysicsBody>(), head, last);
    }
}

void QORPhysicsChain::makeBall() {
    PhysicsWorld* world = PhysicsWorld::of(*this);
    // Only a ball of another kind is ever found: each rope makes its own.
    for (const Ref<PhysicsBody>& body : world->bodies())
        if (std::ranges::any_of(body->shapes(), [](const PhysicsShape& shape) { return shape.tag == ballTag; })) {
            ballBody = body;
            ball = body->owner();
            return;
        }

    PhysicsShape shape = PhysicsShape::circle(ballRadius, {});
    shape.filter = {.category = 10, .collision = 1, .contactTest = 255};
    shape.tag = 1;
    auto body = makeRef<PhysicsBody>(PhysicsBody::Kind::Dynamic, shape);
    // Without this the ball would fall away from its parking place under the rope's gravity.
    body->motion.feelsGravity = false;
    body->tag = ballTag;
    body->setMass(ballMass);
    ball = create<Node>();
    ball->addComponent(body);
    ballBody = body;
    addChild(ball);
    parkBall();
}

void QORPhysicsChain::parkBall() {
    // With a radius of 50 and its centre at world (-50, -50), the ball spans -100 to 0 on both
    // axes. Clearing the velocity keeps it from drifting off.
    ball->setPosition(toLocal({-ballRadius, -ballRadius}));
    ballBody->setVelocity({});
}

bool QORPhysicsChain::onTouchBegan(Touch& touch) {
    PhysicsWorld* world = PhysicsWorld::of(*this);
    Node* scene = QORFingerDrag::sceneOf(*this);
    // Touches on a shape are left to the handles. The anchor's name doubles as a lock: while a
    // node named "mouse" is in the scene, a second finger or another rope cannot start a ball
    // drag.
    if (!world || !ball || !world->shapesAt(touch.location()).empty() || scene->find("mouse"))
        return false;

    // The ball is moved before the joint is made, so the pin grips its centre. The force limit is
    // 40000 * 8500 = 340,000,000.
    ball->setPosition(toLocal(touch.location()));
    mouse = QORFingerDrag::makeAnchor(*scene, touch.location());
    mouse->setName("mouse");
    world->addJoint({.first = mouse->component<PhysicsBody>(),
                     .second = ballBody,
                     .point = touch.location(),
                     .maxForce = ballJointFactor * ballBody->mass()});
    return true;
}

void QORPhysicsChain::onTouchMoved(Touch& touch) {
    if (mouse)
        mouse->setPosition(mouse->parent()->toLocal(touch.location()));
}

void QORPhysicsChain::onTouchEnded(Touch&) {
    if (!ball)
        return;
    // Joints go first, or the pull towards the finger could act on the parked ball.
    ballBody->removeJoints();
    parkBall();
    if (const Ref<Node> gone = std::exchange(mouse, nullptr))
        gone->removeFromParent();
}

void QORPhysicsChain::update(float dt) {
    updateFXs(dt);
    updateChain();
}

void QORPhysicsChain::updateChain() {
    for (Node* child : children()) {
        const bool isLink = child->name().find(linkPrefix) != std::string::npos;
        auto* body = child->component<PhysicsBody>();
        // The name test leaves out the ball and the fixed anchor, which have bodies too. For a
        // part it lets through, a velocity of (5, -0.4) becomes (4, 0).
        if (!body || (!isLink && child->name().find("head") == std::string::npos))
            continue;
        const Vec2 velocity{slowDown(body->velocity().x, linearSlowDown.x),
                            slowDown(body->velocity().y, linearSlowDown.y)};
        const float spin = slowDown(body->angularVelocity(), isLink ? linkSpinSlowDown : headSpinSlowDown);
        body->setVelocity(velocity);
        body->setAngularVelocity(spin);
        soundOn = held && (velocity != Vec2{} || spin != 0);
    }
}

void QORPhysicsChain::updateFXs(float dt) {
    if (!channel)
        return;
    // A full fade takes 0.3 seconds: a dt of 0.03 changes the volume by 0.1, and the clamp holds
    // it within 0 to 1.
    const float change = dt / fadeSeconds;
    channel->setVolume(std::clamp(channel->getVolume() + (soundOn ? change : -change), 0.f, 1.f));
}

void QORPhysicsChain::setChainFX(std::string_view name) {
    channel = QORManager::sharedQORManager()->audioManager->loadAndPlayFX(name, true, FXKind::General);
    // Starts silent; updateFXs raises the volume once a held rope moves.
    channel->setVolume(0);
}
