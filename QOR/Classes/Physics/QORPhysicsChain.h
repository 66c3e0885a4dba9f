#pragma once

#include "Core/QORReader.h"
#include "Physics/QORDraggableCustom.h"
#include "audio/FMOD.h"

/// A rope of its children "chain..." (in the order of their names) hanging from "anchorPoint", with an optional
/// "head" at its end. Fingers grab links and head; a finger on empty space pushes the rope with an invisible ball.
/// The shape cache must hold the bodies "chain1", "chain2" and "head". It needs a physics scene.
class QORPhysicsChain : public engine::Node {
public:
    static constexpr std::string_view linkPrefix = "chain";

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    /// Starts a looping sound that follows the rope while a link is held.
    void setChainFX(std::string_view name);

    static bool compChainList(const engine::Node* a, const engine::Node* b) { return a->name() < b->name(); }

    virtual bool onTouchBegan(engine::Touch& touch);
    virtual void onTouchMoved(engine::Touch& touch);
    virtual void onTouchEnded(engine::Touch& touch);

private:
    static constexpr int jointFactor = 20000;
    static constexpr int ballJointFactor = jointFactor * 2;
    static constexpr float ballRadius = 50;
    static constexpr float ballMass = 8500;
    static constexpr int ballTag = 144;

    void setReferences();
    void setupPhysics();
    void makeBall();
    void parkBall();
    engine::Ref<QORDraggableCustom> handleFor(engine::Node* node, std::string_view bodyName);
    void updateFXs(float dt);
    void updateChain();

    engine::Node* anchor = nullptr;
    std::vector<engine::Node*> links;
    std::vector<engine::Ref<QORDraggableCustom>> linkHandles;
    engine::Node* head = nullptr;
    engine::Ref<QORDraggableCustom> headHandle;
    engine::Ref<engine::Node> mouse;
    engine::Node* ball = nullptr;
    engine::PhysicsBody* ballBody = nullptr;
    std::optional<FMOD::Channel> channel;
    bool soundOn = false;
    bool held = false;
};

using QORPhysicsChainReader = QORReader<QORPhysicsChain>;
