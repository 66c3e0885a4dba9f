#pragma once

#include "render/Program.h"
#include "scene/Node.h"

#include <algorithm>

/// A normal-mapped point light on one sprite or skeleton. All its state lives in that node's program.
class QORLight {
public:
    /// Lights the node from its centre, in white, with every value at its default.
    static bool init(engine::Node* node) { return initWithNormalMap(node, "default_NRM.png"); }
    static bool initWithNormalMap(engine::Node* node, std::string_view normalMapFile);

    /// In the node's own space, `depth` above its plane.
    static void setLightPos(engine::Node* node, engine::Vec2 position, float depth);
    static void setLightColor(engine::Node* node, engine::Color color);
    static void setAmbientLightColor(engine::Node* node, engine::Color color);
    static void setBrightness(engine::Node* node, float brightness);

    /// Where the light ends; at least 1.
    static void setLightCutoffRadius(engine::Node* node, float radius);
    /// Where it is half as bright, as a fraction of the cutoff radius from 0.01 to 0.99.
    static void setLightHalfRadius(engine::Node* node, float fraction);

    /// Tells the node's program where its picture lies in its sheet.
    static void setSheetUniforms(engine::Node* node);
    static void setSheetUniforms(engine::Program& program, const engine::Node* node);

    static float clampCutoffRadius(float radius) { return std::max(radius, 1.f); }
    static float clampHalfRadius(float fraction) { return std::max(std::min(fraction, 0.99f), 0.01f); }
};
