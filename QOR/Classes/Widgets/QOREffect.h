#pragma once

#include "render/Program.h"

/// A fragment program of its own, rebuilt from its source after a lost context (the program does that itself).
class QOREffect : public engine::Object {
public:
    /// False when the file is missing or does not compile.
    bool initGLProgramState(std::string_view fragmentFile);
    engine::Program* getGLProgramState() const { return program; }

private:
    engine::Ref<engine::Program> program;
};
