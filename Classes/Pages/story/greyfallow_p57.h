#pragma once

#include "Pages/BookPage.h"
#include "Pages/CameraDrift.h"
#include "Views/p57/View_greyfallow_P57_wenna.h"

/// A dark room seen by lantern light. Dragging slides the room against the finger while the lantern follows it;
/// the heart beats faster each time the finger strays into the corner where something waits. Enough exploring
/// there, or the first forward turn, sets off the scare, and the page fades out by itself.
class greyfallow_p57 : public BookPage, public FlashingPage {
public:
    greyfallow_p57();

    void onEnter() override;
    void update(float dt) override;
    void turnForwardPage() override;
    // The scare's own fade turn must not follow a turn that the reader has already made. Its torch-off steps go
    // with it, so the torch is switched off here.
    void onExitTransitionStarted() override {
        if (container)
            container->stopAllActions();
        stopAllActions();
        turnFlashOff();
        BookPage::onExitTransitionStarted();
    }

    void sceneFlash() override;

private:
    struct Limits {
        float minX, maxX, minY, maxY;
        engine::Vec2 clamp(engine::Vec2 p) const { return {std::clamp(p.x, minX, maxX), std::clamp(p.y, minY, maxY)}; }
    };

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch&) override { touching = false; }

    bool inScareZone(engine::Vec2 location) const;
    void drag(float dt);
    void glideBack();
    void startMovement();
    void launchFx(const FMOD::OwnedSound& sound, engine::Seconds interval);
    void launchFxRandom(engine::Seconds interval);
    void heart();
    void accelarateHeart();
    void triggerScare();

    Node* container = nullptr;
    Node* room = nullptr;
    Node* shadows = nullptr;
    Node* lantern = nullptr;
    Limits roomLimits{};
    Limits lanternLimits{};
    std::array<Node*, 2> verticalEdges{};
    std::array<Node*, 2> horizontalEdges{};
    Node* scareZone = nullptr;
    // By value: the touch itself may be gone by the next frame.
    engine::Vec2 fingerAt;
    engine::Vec2 fingerStep;
    engine::Vec2 shadowsRest, roomRest, lanternRest;
    float releaseTime = 0;
    bool touching = false;
    bool dragging = false;
    int scareCount = 0;
    bool insideScareZone = false;
    engine::Seconds heartDelay{3};
    float heartStrength = 1;
    engine::Seconds heartShakeTime{0.3f};
    Node* flashNode = nullptr;
    View_greyfallow_P57_wenna* wennaView = nullptr;
    float holdTime = 0;
    bool scared = false;
    CameraDrift drift;
    FMOD::OwnedSound creak1, creak2, dropSound, metal, zombie, dead;
    std::array<FMOD::OwnedSound, 8> ambience;
};

using greyfallow_p57Reader = QORReader<greyfallow_p57>;
