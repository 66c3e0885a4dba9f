#pragma once

#include "scene/Node.h"

/// Makes a still scene look filmed from the hand: it takes over the target's children, enlarges them a little and
/// sways them. Made with create<QORHandCam>(target), after which it is the target's only child.
class QORHandCam : public engine::Node {
public:
    explicit QORHandCam(engine::Node* filmed) : target(filmed) {}

    bool init() override;

    /// Each call starts one more endless loop of each kind.
    void startMovement();
    void cameraRotation();
    void cameraMovement();

    void configureToDefaults();
    /// Centres the enlarged picture on the screen, whatever the pivot.
    void correctPosition();
    void setMaxDisplacement();

    /// The pivot, in fractions of the screen; it may lie outside.
    void setHandPosition(engine::Vec2 pivot);
    void setRotationAngle(float degrees) { sway.angle = degrees; }
    void setMovementReducerIndex(float divisor) { sway.reducer = divisor; }
    void setMovementTime(engine::Seconds shortest, engine::Seconds longest) { sway.moveTime = {shortest, longest}; }
    void setRotationTime(engine::Seconds shortest, engine::Seconds longest) { sway.turnTime = {shortest, longest}; }

    static void lookForSpines(engine::Node* node);
    static void scheduleChildsUpdate(engine::Node* node);

private:
    struct Sway {
        float reducer = 10;
        float angle = 0.3f;
        std::pair<engine::Seconds, engine::Seconds> moveTime{0.5s, 0.7s};
        std::pair<engine::Seconds, engine::Seconds> turnTime{0.8s, 1s};
    };

    void createCameraNode();

    engine::Node* target;
    engine::Vec2 basePosition;
    engine::Vec2 maxDisplacement;
    Sway sway;
};
