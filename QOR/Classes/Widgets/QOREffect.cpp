/*
 * Replaces the held program on each call, with null on failure.
 */
#include "Widgets/QOREffect.h"

bool QOREffect::initGLProgramState(std::string_view fragmentFile) {
    program = engine::Program::fromFile(fragmentFile);
    return program != nullptr;
}
