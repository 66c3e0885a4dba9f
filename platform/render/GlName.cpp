/*
 * Makes and deletes GL objects by kind, stamping each name with the context it was made in.
 */
#include "render/GlName.h"

#include <GLES2/gl2.h>

namespace engine {

unsigned GlName::currentContext = 0;

void GlName::generate() {
    reset();
    context = currentContext;
    switch (kind) {
    case Kind::Texture:
        glGenTextures(1, &name);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &name);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &name);
        break;
    case Kind::Program:
        name = glCreateProgram();
        break;
    }
}

void GlName::reset() {
    // A name from a lost context reads as 0 here and is not deleted, because the same number may
    // by now belong to another object in the new context.
    if (*this) {
        switch (kind) {
        case Kind::Texture:
            glDeleteTextures(1, &name);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &name);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &name);
            break;
        case Kind::Program:
            glDeleteProgram(name);
            break;
        }
    }
    name = 0;
}

} // namespace engine
