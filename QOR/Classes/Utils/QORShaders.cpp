/*
 * Swaps the fragment program of drawable nodes and feeds uniforms to it. The effect classes go
 * through apply first and then setUniform, which finds the program on the node itself, so nothing
 * is stored here. A failed cast, as null gives, skips the step.
 */
#include "Utils/QORShaders.h"

#include "skeleton/Skeleton.h"

using namespace engine;

Ref<Program> QORShaders::initGLProgramState(std::string_view fragmentFile) {
    return Program::fromFile(fragmentFile);
}

void QORShaders::apply(Node* node, std::string_view fragmentFile) {
    if (auto* drawable = dynamic_cast<Drawable*>(node))
        drawable->setProgram(initGLProgramState(fragmentFile));
}

void QORShaders::removeShader(Node* node) {
    // A skeleton goes back to a different built-in program than other drawables.
    if (auto* drawable = dynamic_cast<Drawable*>(node))
        drawable->setProgram(
            Program::builtIn(isSpine(node) ? Program::BuiltIn::Untinted : Program::BuiltIn::AlphaTest));
}

bool QORShaders::isSpine(const Node* node) {
    return dynamic_cast<const Skeleton*>(node) != nullptr;
}

Size QORShaders::sizeOf(const Node* node) {
    if (const auto* skeleton = dynamic_cast<const Skeleton*>(node))
        return skeleton->dataSize();
    return node ? node->size() : Size{};
}

// apply must come first: it replaces the program, and uniforms set before it would be lost.
bool QORBlur::initWithRadiusAndSampleStep(Node* node, float radius, float step) {
    QORShaders::apply(node, "example_Blur.fsh");
    const Size size = QORShaders::sizeOf(node);
    QORShaders::setUniform(node, "resolution", QORShaders::isSpine(node) ? size.center() : size.toVec2());
    setBlurRadius(node, radius);
    setBlurSampleStep(node, step);
    return true;
}

bool QORBlackAndWhite::init(Node* node) {
    QORShaders::apply(node, "example_GreyScale.fsh");
    QORShaders::setUniform(node, "value", 0.5f);
    return true;
}

bool QORSepia::init(Node* node) {
    QORShaders::apply(node, "example_Sepia.fsh");
    return true;
}
