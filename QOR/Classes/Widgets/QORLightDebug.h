#pragma once

#include "Core/QORReader.h"
#include "scene/Node.h"

/// Buttons that step the point light of its parent, for tuning it by eye: "halfplus", "halfminus", "cutplus",
/// "cutminus", "depthplus", "depthminus", "intplus" and "intminus", and "info", whose title shows the values. A
/// button turns red at its limit. The parent must already carry the light.
class QORLightDebug : public engine::Node {
public:
    void onEnter() override;

    void initWithValues(engine::Vec2 position, float cutoffRadius, float halfRadius, float depth, float intensity,
                        float opacity);
    /// Takes effect with the next setParameters.
    void updateLightPosition(engine::Vec2 position) { lightPosition = position; }
    void setParameters();
    void updateInfo();

private:
    void onPress(std::string_view button, std::function<void()> step);
    void setTitleColor(std::string_view button, engine::Color color);

    float cutoffRadius = 0;
    float halfRadius = 0;
    float depth = 0;
    float intensity = 0;
    engine::Vec2 lightPosition;
    engine::Node* info = nullptr;
    engine::Node* target = nullptr;
};

using QORLightDebugReader = QORReader<QORLightDebug>;
