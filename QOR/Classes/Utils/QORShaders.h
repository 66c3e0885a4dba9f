#pragma once

#include "scene/Drawable.h"

/// Gives sprites and skeletons a fragment program of their own. For any other node, or null, all of it is harmless.
class QORShaders {
public:
    /// A new program, so its uniforms are its own. Null when the file is missing or does not compile.
    static engine::Ref<engine::Program> initGLProgramState(std::string_view fragmentFile);

    /// Replaces the node's program, and with it all its uniforms.
    static void apply(engine::Node* node, std::string_view fragmentFile);
    static void removeShader(engine::Node* node);

    static bool isSpine(const engine::Node* node);

    /// For a skeleton the size that its file states.
    static engine::Size sizeOf(const engine::Node* node);

    template <class Value>
    static void setUniform(engine::Node* node, std::string_view name, const Value& value) {
        if (auto* drawable = dynamic_cast<engine::Drawable*>(node); drawable && drawable->program())
            drawable->program()->set(name, value);
    }
};

class QORBlur {
public:
    static bool init(engine::Node* node) { return initWithRadiusAndSampleStep(node, 10, 4); }
    static bool initWithRadiusAndSampleStep(engine::Node* node, float radius, float step);
    static void setBlurRadius(engine::Node* node, float radius) { QORShaders::setUniform(node, "blurRadius", radius); }
    static void setBlurSampleStep(engine::Node* node, float step) { QORShaders::setUniform(node, "sampleNum", step); }
};

class QORBlackAndWhite {
public:
    static bool init(engine::Node* node);
};

class QORSepia {
public:
    static bool init(engine::Node* node);
};
