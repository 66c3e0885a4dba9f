#pragma once

#include "Core/QORTouch.h"
#include "Widgets/QORCracklingLight.h"
#include "scene/Sprite.h"
#include "ui/Text.h"

/// One of the lights of an effect sprite: a world position and depth, a colour, a brightness and two radii. A bulb,
/// hidden unless in debug mode, marks it and can be dragged to move it; a crackle can drive its brightness.
class QORMultiLightEffect : public engine::Node {
public:
    /// Positions are given in the owner's space.
    explicit QORMultiLightEffect(engine::Node* owner) : owner(owner) {}

    bool init() override;
    void update(float dt) override;

    /// Stored in the world: moving the owner afterwards moves nothing.
    void setLightPos(engine::Vec2 position);
    void setLightColor(const engine::Color& value) { color = value; }
    void setBrightness(float value) { brightness = value; }
    void setLightCutoffRadius(float radius);
    void setLightHalfRadius(float fraction);
    void setDepth(float value) { depth = value; }

    engine::Vec2 getLightPos() const { return lightPosition; }
    engine::Vec3 getLightPosVec3() const { return {lightPosition.x, lightPosition.y, depth}; }
    engine::Color getLightColor() const { return color; }
    float getLightCutoffRadius() const { return cutoffRadius; }
    float getLightHalfRadius() const { return halfRadius; }
    float getBrightness() const { return brightness; }

    /// Shows the bulb and its position, and lets a finger drag it.
    void setDebugMode(bool on);
    /// From then on the crackle sets the brightness.
    void setupCrackling(float minPeriod, float maxPeriod, float minBrightness, float maxBrightness);

private:
    engine::Node* owner;
    engine::Vec2 lightPosition;
    float depth = 100;
    engine::Color color = engine::white;
    float cutoffRadius = 500;
    float halfRadius = 0.5f;
    float brightness = 1;
    QORTouch* touch = nullptr;
    engine::Sprite* bulb = nullptr;
    engine::Text* label = nullptr;
    bool crackling = false;
    QORCracklingLight crackle;
};
